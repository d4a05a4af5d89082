/*
 * Drives the main camera from one sequence per property: target, offset, angle, zoom, zoom ratio,
 * zoom range and screen offset. The chaining calls only queue steps; OnUpdate advances the
 * sequences and passes the results to MainCamera. Zoom gestures collect in a pending amount that
 * is spent gradually through SetZoom, which also clamps queued zooms. Pushing past a limit starts
 * a short bounce on top of the clamped zoom. OnAwake and OnDestroy carry the zoom from one
 * controller to the next.
 */
#include "render/camera/CameraController.h"

#include "core/logging/Debug.h"
#include "core/maths/Maths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/window/Screen.h"
#include "logic/input/InputGesture.h"
#include "logic/input/InputSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish {
namespace {

constexpr auto ZoomPreference = "CameraZoom";
constexpr float BounceSeconds = 0.1f;
constexpr float BounceReach = 0.02f;

// Both ends are resolved anew at each call, so a blend follows targets that move while it runs.
CameraTarget Between(const CameraTarget& begin, const CameraTarget& end, float eased) {
    return CameraTarget(glm::mix(begin.Get(), end.Get(), eased));
}

// Pins a target to the place where it is now, cutting its tie to the node or player.
CameraTarget Frozen(const CameraTarget& target) {
    return CameraTarget(target.Get());
}

} // namespace

DEFINE_COMPONENT(CameraController, _scrollSpeed, _handsOnZoom);

CameraController::CameraController() : _target(Between, Frozen) {
    _zoomRatio.Value = 1;
    _zoom.Value = 1;
    _zoomRange.Value = {DefaultMinZoom, DefaultMaxZoom};
}

void CameraController::OnAwake() {
    InputSystem::Instance()->On(InputCommand::GestureZoom, this, &CameraController::OnGestureZoomProcess,
                                InputSystem::Priority::Lower);
    InputSystem::Instance()->On(InputCommand::CameraReset, this, &CameraController::ResetZoom);
    // Debug builds read the stored preference, others LastZoom; both fall back to 1 when nothing
    // was kept.
    _zoom.Value = Debug::IsDebugBuild() ? PreferenceStore::GetFloat(ZoomPreference, 1) : LastZoom > 0 ? LastZoom : 1;
}

void CameraController::OnDestroy() {
    if (!Used || !_handsOnZoom) return;
    if (Debug::IsDebugBuild())
        PreferenceStore::SetFloat(ZoomPreference, _zoom.Value);
    else
        LastZoom = _zoom.Value;
}

CameraController& CameraController::Target(Node* object, float duration, EaseType ease) {
    _target.Add(CameraTarget(object), duration, ease);
    return *this;
}

CameraController& CameraController::Target(Vector3 position, float duration, EaseType ease) {
    _target.Add(CameraTarget(position), duration, ease);
    return *this;
}

CameraController& CameraController::Target(const CameraTarget& target, float duration, EaseType ease) {
    _target.Add(target, duration, ease);
    return *this;
}

CameraController& CameraController::Offset(Vector3 offset, float duration, EaseType ease) {
    _offset.Add(offset, duration, ease);
    return *this;
}

CameraController& CameraController::Angle(Vector3 offset, float duration, EaseType ease) {
    _angle.Add(offset, duration, ease);
    return *this;
}

CameraController& CameraController::ClearAngle() {
    _angle.Clear();
    // Sets the value too, so the angle is back at zero at once, without easing.
    _angle.Value = {};
    return *this;
}

CameraController& CameraController::Zoom(float zoom, float duration, EaseType ease) {
    _zoom.Add(zoom, duration, ease);
    return *this;
}

CameraController& CameraController::ZoomRatio(float ratio, float duration, EaseType ease) {
    _zoomRatio.Add(ratio, duration, ease);
    return *this;
}

CameraController& CameraController::ZoomRange(float min, float max, float duration, EaseType ease) {
    _zoomRange.Add({min, max}, duration, ease);
    return *this;
}

CameraController& CameraController::ScreenOffset(Vector2 offset, float duration, EaseType ease) {
    _screenOffset.Add(offset, duration, ease);
    return *this;
}

CameraController& CameraController::Delay(float seconds) {
    // A new channel must be listed here as well, or its next step would not wait with the others.
    const std::initializer_list<SequenceBase*> channels{&_zoomRatio, &_zoom,      &_offset,      &_angle,
                                                        &_target,    &_zoomRange, &_screenOffset};
    for (SequenceBase* channel : channels) channel->Delay(seconds);
    return *this;
}

void CameraController::SetZoom(float zoom) {
    // Only the zoom itself is clamped; ratio and bounce come on top. With the default range, a
    // request for 3 is kept as 2.2, and a ratio of 0.5 then sends 2.2 * 0.25 = 0.55 to the camera.
    _zoom.Value = Maths::Clamp(zoom, _zoomRange.Value.x, _zoomRange.Value.y);
    if (MainCamera::HasInstance())
        MainCamera::Instance()->SetZoom(_zoom.Value * _zoomRatio.Value * _zoomRatio.Value * BounceFactor());
}

void CameraController::ResetZoom() {
    if (_lockZoomControl) return;
    // Scroll still waiting would otherwise pull the zoom away from 1 again in the next frames.
    _pendingScroll = 0;
    SetZoom(1);
}

// Gives at most 2 percent either way, fading to 1 within 0.1 seconds. Right after a push, an
// offset of 0.5 yields 1 + 0.75 * 0.02 = 1.015, and -0.5 yields 0.985.
float CameraController::BounceFactor() const {
    if (_overZoomResetAt <= 0) return 1;
    const float timeLeft = std::max(static_cast<float>(_overZoomResetAt - Time::Now()), 0.f) / BounceSeconds;
    const float slack = 1 - std::abs(_overZoomOffset);
    return 1 + timeLeft * std::copysign(1 - slack * slack, _overZoomOffset) * BounceReach;
}

void CameraController::OnGestureZoomProcess(const InputCommandMessage& message) {
    if (_lockZoomControl || message.GestureTouchedUI || EventCamera::Raycast(message.GestureVector)) return;
    _pendingScroll += message.GestureVector.z;
    InputSystem::Instance()->Gesture->NotifyGestureProcessed();
}

void CameraController::OnUpdate() {
    ConsumeScroll();
    if (_overZoomResetAt > 0 && _overZoomResetAt < Time::Now()) {
        _overZoomResetAt = 0;
        _overZoomOffset = 0;
    }
    if (MainCamera::HasInstance()) UpdateCamera();
}

void CameraController::ConsumeScroll() {
    // Spends a share of what is pending: at speed 15 and a frame of 0.02 seconds, 30 percent. The
    // cap at 1 keeps a long frame from spending more than there is.
    const float step = _pendingScroll * std::min(Time::Delta() * _scrollSpeed, 1.f);
    _pendingScroll -= step; // First, since hitting a limit drops what is left.
    ScrollZoom(step);
}

void CameraController::ScrollZoom(float amount) {
    if (amount == 0) return;
    // Proportional to the present zoom: an amount of 0.1 takes 1 to 1.2, and 2 to 2.4.
    const float wanted = _zoom.Value + _zoom.Value * amount * 2;
    SetZoom(wanted);
    // What the clamp in SetZoom cut off: 0.2 when 2.4 was wanted and 2.2 is the limit.
    const float excess = wanted - _zoom.Value;
    if (!(std::abs(excess) > 0)) return;
    // Only the first hit drops the rest of the scroll; further gestures during the bounce may push
    // on.
    if (_overZoomOffset == 0) _pendingScroll = 0;
    // The nearer the offset is to 1 or -1, the less a further push adds.
    _overZoomOffset = Maths::Clamp(_overZoomOffset + excess * (1 - std::abs(_overZoomOffset)) / _zoom.Value, -1.f, 1.f);
    _overZoomResetAt = Time::Now() + BounceSeconds;
    TryOverZoom.Raise(_overZoomOffset);
}

void CameraController::UpdateCamera() {
    _lastTargetPosition = _target.Update().Get();
    _zoomRatio.Update();
    // Before SetZoom, which clamps to this range and multiplies by the ratio updated above.
    _zoomRange.Update();
    SetZoom(_zoom.Update());
    MainCamera& camera = *MainCamera::Instance();
    camera.AngleOffset = _angle.Update();
    camera.UpdateCameraTarget(_lastTargetPosition + _offset.Update());
    camera.PostUpdateCameraTarget(ScreenOffsetToWorldOffset(_screenOffset.Update()));
}

Vector3 CameraController::ScreenOffsetToWorldOffset(Vector2 offset) {
    if (offset == Vector2()) return {};
    const Vector2 center = Vector2(Screen::Width(), Screen::Height()) / 2.f;
    // The difference runs from the shifted point to the centre, since the camera must move the
    // opposite way for its target to appear at the offset.
    return MainCamera::ScreenPosToWorldPos(center) - MainCamera::ScreenPosToWorldPos(center + offset);
}

} // namespace Tarvish

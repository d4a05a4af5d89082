/*
 * Turns the input system's Press, Drag and Release into an offset in Position, and moves and fades
 * the stick to match. Press sets the centre, Drag measures the finger against it, and Release
 * clears the offset. In free mode the centre is the touch point and may trail the finger; in fixed
 * mode, which follows the drawing mode, it is the container's position.
 */
#include "ui/screens/hud/JoystickGroup.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "logic/input/InputSystem.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {
namespace {

constexpr float FadeInSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.5f;
/// Every so many units beyond the radius make the base follow once as fast again, up to a limit.
constexpr float FollowStep = 10;
constexpr float FastestFollow = 3;

// The camera is used here untested, so callers must check first that it exists.
Vector2 ToInterface(Vector2 screenPoint) {
    return EventCamera::MainCamera()->ScreenToRay(screenPoint).Origin;
}

} // namespace

DEFINE_COMPONENT(JoystickGroup, _target, _base, _fixedModeContainer, _scale, _radius, _deadZone, _visibleMagnitude,
                 _normalize, _followBeginRadius, _followEndRadius, _followSpeed, _fadeOutAlpha, _fadeOutDelay);

void JoystickGroup::OnStart() {
    _base->SetAlpha(0);
    InputSystem::Instance()->DrawModeChanged.Add(this, &JoystickGroup::SetFixedMode);
    // This also resets the stick, so after the delay it rises from invisible to its resting alpha.
    SetFixedMode(false);
}

void JoystickGroup::Press(Vector2 screenPoint) {
    if (!EventCamera::MainCamera()) return;
    Pressed = true;
    _userInitTouchPos = ToInterface(screenPoint);
    MoveBase(_fixedMode ? Vector2(_fixedModeContainer->GetNode()->Position()) : _userInitTouchPos);
}

bool JoystickGroup::Drag(Vector2 screenPoint) {
    if (!EventCamera::MainCamera()) return false;
    const Vector2 finger = ToInterface(screenPoint);
    // A finger still where it was pressed gives no movement. Once it moves, the centre becomes the
    // container's, so the offset counts from the stick's middle.
    if (_fixedMode && finger == _userInitTouchPos) return false;
    if (_fixedMode) _userInitTouchPos = _fixedModeContainer->GetNode()->Position();

    const Vector2 offset = AlongKnobAxes(finger - _userInitTouchPos);
    const float distance = glm::length(offset);
    // With radius 40 and dead zone 2, an offset of (60, 0) becomes (40, 0) and one of (1, 0)
    // becomes zero.
    Position = distance < _deadZone ? Vector2() : Normalized(offset) * std::min(distance, _radius);
    _target->SetLocalPosition({Position, 0});
    if (!_fixedMode) FollowFinger(offset);
    if (!IsKnobVisible && glm::length(Position) > _visibleMagnitude) {
        IsKnobVisible = true;
        Fade(1, FadeInSeconds);
    }
    if (_normalize) {
        // A radius no wider than the dead zone leaves no room to reach: nothing is reported.
        const float reach = _deadZone == _radius ? 0 : std::clamp((1 - _radius) / (_deadZone - _radius), 0.0f, 1.0f);
        Position = Position / _radius * reach;
    }
    return true;
}

Vector2 JoystickGroup::AlongKnobAxes(Vector2 offset) const {
    if (offset == Vector2() || _scale == Vector3(1)) return offset;
    const Quaternion turn = _target->Rotation();
    // With scale (2, 1, 1) and the knob turned 90 degrees, (0, 10) is (10, 0) on its own axes,
    // stretches to (20, 0) and turns back to (0, 20).
    return Vector2(turn * ((glm::inverse(turn) * Vector3(offset, 0)) * _scale));
}

void JoystickGroup::FollowFinger(Vector2 offset) {
    const float distance = glm::length(offset);
    _followBegin = _followBeginRadius > 0 && distance > (_followBegin ? _followEndRadius : _followBeginRadius);
    if (!_followBegin) return;
    const float haste = std::clamp((distance - _followBeginRadius) / FollowStep, 1.0f, FastestFollow);
    // With the default settings, distance 105 gives a haste of 2.5, so a frame of 0.02 seconds
    // moves the centre 9 units. The cap keeps it from coming closer to the finger than one radius.
    _userInitTouchPos += Normalized(offset) * std::min(Time::Delta() * _followSpeed * haste, distance - _radius);
    MoveBase(_userInitTouchPos);
}

void JoystickGroup::Release() {
    if (std::exchange(Pressed, false)) ResetJoystick();
}

void JoystickGroup::MoveBase(Vector2 center) {
    _base->GetNode()->SetPosition({center, _base->GetNode()->Position().z});
}

void JoystickGroup::ResetJoystick() {
    Position = {};
    IsKnobVisible = false;
    _target->SetLocalPosition({});
    _fadeOut.Stop();
    if (!_fixedMode) _fadeOut = StartRoutine(FadeOutJoystick());
}

Routine JoystickGroup::FadeOutJoystick() {
    co_await Seconds(_fadeOutDelay);
    Fade(_fadeOutAlpha, FadeOutSeconds);
}

void JoystickGroup::Fade(float alpha, float seconds) {
    // Cancels a delayed fade-out, which would otherwise dim the stick when a new drag begins
    // within the delay.
    _fadeOut.Stop();
    TweenAlpha::Begin(_base->GetNode(), seconds, alpha);
}

void JoystickGroup::SetFixedMode(bool fixed) {
    _fixedMode = fixed;
    _fixedModeContainer->GetNode()->SetActive(fixed);
    if (!fixed) return ResetJoystick();
    // The anchors are brought up to date before the position is read, so the base lands where the
    // container now is.
    _fixedModeContainer->UpdateAnchors();
    MoveBase(_fixedModeContainer->GetNode()->Position());
    Fade(1, 0);
}

// Measured afresh at each call: a rectangle kept from the first would be wrong once the screen turns or resizes.
Rect JoystickGroup::GetFixedModeContainerRect() const {
    const Camera* camera = EventCamera::MainCamera();
    if (!camera) return {};
    const auto corners = _fixedModeContainer->WorldCorners();
    return Rect::FromCorners(camera->WorldToScreen(corners[0]), camera->WorldToScreen(corners[2]));
}

} // namespace Tarvish

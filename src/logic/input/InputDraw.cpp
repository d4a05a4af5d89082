/*
 * Follows one finger over the screen, projects its trace onto the ground plane and sends the
 * points on in timed batches. Process claims the finger and fills a buffer, where a point at the
 * origin separates the strokes; HandOverPoints empties that buffer on its own clock, so a batch
 * may hold part of a stroke or several.
 */
#include "logic/input/InputDraw.h"

#include "core/maths/WorldPosition.h"
#include "core/time/Times.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputVirtualStick.h"
#include "net/messages/social/Emotions.h"

namespace Tarvish {
namespace {

using UsedBy = TouchEvent::UsedBy;

constexpr float PointSpacingPixels = 5;
constexpr double HandOverSeconds = 0.5;

// A finger already drawing wins over a free one that comes earlier in the list, so a second touch
// can't take over the stroke.
TouchEvent* DrawingFinger(const TouchEvents& touches) {
    TouchEvent* chosen = nullptr;
    for (const auto& touch : touches) {
        if (touch->IsTesselTouched || touch->TapCount > 1) continue;
        if (touch->Used == UsedBy::Draw || (touch->Used == UsedBy::None && !chosen)) chosen = touch.get();
    }
    return chosen;
}

} // namespace

InputDraw::InputDraw(InputSystem& system) : _system(system) {}
InputDraw::~InputDraw() = default;

bool InputDraw::Process(const TouchEvents& touches, const Camera& camera) {
    TouchEvent* finger = DrawingFinger(touches);
    // The refusal lasts until no finger qualifies: sliding off the stick's area doesn't start a
    // line.
    if (!finger) _ignoreDraw = false;
    if (!finger || _ignoreDraw) return false;

    if (finger->Used != UsedBy::Draw) {
        _ignoreDraw = InputVirtualStick::IsInFixedArea(finger->LastPos);
        if (_ignoreDraw) return false;
        finger->Used = UsedBy::Draw;
        Append({}); // The origin marks the start of a segment.
        DrawLineSegmentAdded.Raise();
        AddLinePoint(finger->LastPos, camera);
    } else if (glm::distance(finger->LastPos, _previousLinePoint) > PointSpacingPixels) {
        AddLinePoint(finger->LastPos, camera);
    }
    return std::ranges::count(touches, UsedBy::Joystick, &TouchEvent::Used) == 0;
}

void InputDraw::AddLinePoint(Vector2 screenPosition, const Camera& camera) {
    const Ray ray = camera.ScreenToRay(screenPosition);
    const auto distance = ray.DistanceToPlane({}, Axis::Up);
    // A miss leaves _previousLinePoint as it was, so spacing is measured from the last point that
    // reached the ground.
    if (!distance) return;
    const Vector3 ground = ray.PointAt(*distance);
    _previousLinePoint = screenPosition;
    Append(ground + FloatingOrigin::Correction);
    DrawLinePointAdded.Raise(ground);
}

void InputDraw::Append(Vector3 worldPosition) {
    // Clamped because converting a negative double to an unsigned integer is undefined.
    _drawLineBuffer.push_back({worldPosition, static_cast<std::uint64_t>(std::max(Times::ServerNow(), 0.0))});
}

void InputDraw::HandOverPoints() {
    if (_drawLineBuffer.empty() || Time::Now() < _nextHandOverTime) return;
    _nextHandOverTime = Time::Now() + HandOverSeconds;
    // The buffer is emptied before the dispatch, so points added by a handler go into the next
    // batch.
    const auto points = std::exchange(_drawLineBuffer, {});
    _system.Dispatch({.Command = InputCommand::Draw, .DrawLineBuffer = &points});
}

} // namespace Tarvish

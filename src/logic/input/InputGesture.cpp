/*
 * Offers the movement of one or two free fingers as a gesture command and claims the fingers only
 * if a handler accepts during the dispatch. Claimed fingers skip the starting thresholds in later
 * frames, so a gesture goes on smoothly once begun. With three or more free fingers nothing is
 * offered.
 */
#include "logic/input/InputGesture.h"

#include "engine/window/Screen.h"
#include "logic/input/InputSystem.h"

namespace Tarvish {
namespace {

using UsedBy = TouchEvent::UsedBy;

/// The sine of the widest angle at which two fingers still move the same way.
constexpr float ParrelVectorThreshold = 0.5f;

// Straight distance from the start, not path length: a finger that circles back no longer counts
// as dragged.
bool HasDragged(const TouchEvent& finger) {
    return glm::distance(finger.BeginPos, finger.CurrentPos) >= InputGesture::DragThreshold();
}

bool IsPanning(Vector2 first, Vector2 second) {
    const Vector2 a = Normalized(first), b = Normalized(second);
    // The cross product of unit vectors is the sine of their angle, so 0.5 allows just under 30
    // degrees. The dot product rules out opposite movements, whose sine is small too: 170 degrees
    // gives 0.17.
    return glm::dot(a, b) > 0 && std::abs(a.x * b.y - a.y * b.x) < ParrelVectorThreshold;
}

} // namespace

float InputGesture::DragThreshold() {
    // At 160 dpi the floor of 32 pixels applies; at 480 dpi it is 48.
    return std::max(32.0f, Screen::Dpi() * 0.1f);
}

bool InputGesture::Process(const TouchEvents& touches) {
    TouchEvents fingers;
    std::ranges::copy_if(touches, std::back_inserter(fingers), [](const auto& touch) {
        return touch->IsTouching && touch->Used != UsedBy::Move && touch->Used != UsedBy::Joystick;
    });
    _gestureProcessed = false;
    if (fingers.size() == 1) TryPan(*fingers[0]);
    if (fingers.size() == 2) TryTwoFingers(*fingers[0], *fingers[1]);
    if (!_gestureProcessed) return false;
    for (const auto& finger : fingers) finger->Used = UsedBy::Gesture;
    return true;
}

void InputGesture::TryPan(const TouchEvent& finger) {
    if (finger.Used == UsedBy::Gesture || HasDragged(finger))
        Offer(InputCommand::GesturePanning, {finger.Diff(), 0}, finger.IsTesselTouched);
}

void InputGesture::TryTwoFingers(const TouchEvent& a, const TouchEvent& b) {
    // One claimed finger is enough, so a pan becomes a pinch without a new threshold when a second
    // finger lands.
    const bool isUnderWay = a.Used == UsedBy::Gesture || b.Used == UsedBy::Gesture;
    const bool touchedUI = a.IsTesselTouched || b.IsTesselTouched;
    const float span = glm::distance(a.CurrentPos, b.CurrentPos);
    if (IsPanning(a.Diff(), b.Diff())) {
        if (isUnderWay || (HasDragged(a) && HasDragged(b)))
            Offer(InputCommand::GestureTwoFingerDrag, {(a.Diff() + b.Diff()) / 2.0f, 0}, touchedUI);
    } else if (isUnderWay || span >= DragThreshold()) {
        // Positive as the fingers spread, in half screen heights: from 300 to 354 pixels on a
        // 1080-pixel screen gives 0.1.
        const float zoom = 2 * (span - glm::distance(a.LastPos, b.LastPos)) / static_cast<float>(Screen::Height());
        Offer(InputCommand::GestureZoom, {(a.CurrentPos + b.CurrentPos) / 2.0f, zoom}, touchedUI);
    }
}

void InputGesture::Offer(InputCommand command, Vector3 vector, bool touchedUI) {
    _system.Dispatch({.Command = command, .GestureVector = vector, .GestureTouchedUI = touchedUI});
}

} // namespace Tarvish

/*
 * Keeps one shared event for each finger, and one for the mouse acting as a finger, from the press
 * to the end of the frame in which it lifts. ProcessBegin must run first to bring the list up to
 * date, then the touch and picking steps report from it, and ProcessEnd removes what has ended. An
 * ended touch thus stays visible for one frame, which is when a tap is recognized.
 */
#include "logic/input/InputTouch.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "logic/input/InputMouse.h"
#include "logic/input/InputSystem.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish {
namespace {

// A tap this soon after the last one lifted, and this near to it, counts on.
constexpr double MultiTapSeconds = 0.2;
constexpr float MultiTapPixels = 30;

} // namespace

// The list owns the event, so the pointer may dangle once the touch is removed. Growth of the list
// doesn't move it.
TouchEvent* InputTouch::FindTouch(int id) const {
    const auto found = std::ranges::find(_touchEvents, id, &TouchEvent::TouchId);
    return found == _touchEvents.end() ? nullptr : found->get();
}

// The mouse's down state is kept, so a button still held is tracked anew as well.
void InputTouch::ResetTouchEvents() {
    _touchEvents.clear();
    _current.reset();
}

void InputTouch::Track(int id, Vector2 position, bool isTouching) {
    TouchEvent* touch = FindTouch(id);
    if (!touch) {
        // Measured from the last lift to this press. A press 0.15 seconds later and 12 pixels away
        // makes TapCount 2, and the next such press 3.
        const bool countsOn = Time::Now() - _lastLifted.LastActivateTime <= MultiTapSeconds &&
                              glm::distance(position, _lastLifted.CurrentPos) < MultiTapPixels;
        _current = _touchEvents.emplace_back(std::make_shared<TouchEvent>(TouchEvent{
            .TouchId = id,
            .BeginPos = position,
            .CurrentPos = position,
            .BeginTime = Time::Now(),
            .TapCount = countsOn ? _lastLifted.TapCount + 1 : 1,
            .IsTouchBegan = true,
        }));
        touch = _current.get();
    }
    // A new touch already has this position, so its first frame shows no movement.
    touch->LastPos = std::exchange(touch->CurrentPos, position);
    touch->LastActivateTime = Time::Now();
    touch->IsTouching = isTouching;
    // Fingers are tested where they begin and where they lift, the mouse at its start alone. Once
    // set, the flag stays for the whole touch, so sliding off the interface doesn't turn it into a
    // touch of the world.
    if (touch->IsTouchBegan || (!isTouching && id != TouchEvent::MouseFingerId))
        touch->IsTesselTouched |= EventCamera::Raycast(position) != nullptr;
    // A press that the interface spent, as on closing a popup, is no touch of the world; nor is its release.
    touch->IsTesselTouched |= id == TouchEvent::MouseFingerId ? InputMouse::IsPressTaken(InputMouse::PrimaryButton())
                                                              : EventCamera::IsPressTaken(id);
    // A copy, since the event itself leaves the list at the end of the frame.
    if (!isTouching) _lastLifted = *touch;
}

void InputTouch::TrackMouse() {
    const KeyCode button = InputMouse::PrimaryButton();
    // The mouse stays out while fingers are tracked, unless it is in the list already.
    const bool fingersComeFirst = !_touchEvents.empty() && !FindTouch(TouchEvent::MouseFingerId);
    if (fingersComeFirst || (!_isMouseDown && !Input::WentDown(button))) return;
    // Was true until the release, so the frame of the release still gets through the check above
    // and is tracked as an end.
    _isMouseDown = Input::IsHeld(button);
    Track(TouchEvent::MouseFingerId, Input::MousePosition(), _isMouseDown);
}

void InputTouch::ProcessBegin() {
    _isTaken = false;
    // A finger that lifted while the window had no focus was never seen to end.
    std::erase_if(_touchEvents, [](const auto& touch) {
        // The mouse is exempt because it isn't among the touches, and would be dropped in every
        // frame.
        return touch->TouchId != TouchEvent::MouseFingerId &&
               std::ranges::count(Input::Touches(), touch->TouchId, &Touch::FingerId) == 0;
    });
    for (const Touch& touch : Input::Touches())
        Track(touch.FingerId, touch.Position, touch.State != Touch::Phase::Ended);
    TrackMouse();
}

bool InputTouch::ProcessTouch() {
    if (_touchEvents.empty()) return false;
    const TouchEvents touches = _touchEvents; // A handler may reset the list.
    _system.Dispatch({.Command = InputCommand::Touch, .Touches = touches});
    return _isTaken;
}

bool InputTouch::ProcessPickingAction(const Camera* camera) {
    if (IgnoreTouchPicking || !camera) return false;
    TouchEvents taps;
    std::ranges::copy_if(_touchEvents, std::back_inserter(taps), [](const auto& touch) {
        // A tap has just lifted, never met the interface and was not claimed by another consumer,
        // such as the stick.
        return !touch->IsTouching && !touch->IsTesselTouched && touch->Used == TouchEvent::UsedBy::None;
    });
    // Two fingers that lift in the same frame pick nothing.
    if (taps.size() != 1 || !camera->PixelRect().Contains(taps[0]->CurrentPos)) return false;
    _system.Dispatch({.Command = InputCommand::TouchPicking,
                      .PickingRay = camera->ScreenToRay(taps[0]->CurrentPos),
                      .PickingTouchEvent = taps[0].get()});
    return _isTaken;
}

void InputTouch::ProcessEnd() {
    for (const auto& touch : _touchEvents) touch->IsTouchBegan = false;
    // Any ending clears the current touch, even if another finger was the current one.
    if (std::erase_if(_touchEvents, [](const auto& touch) { return !touch->IsTouching; }) > 0) _current.reset();
}

} // namespace Tarvish

/*
 * Lets a single held finger work the on-screen stick and turns the stick's position into movement.
 * The touch events must be up to date before Process runs, and it marks the finger it uses so that
 * lifting it is no tap.
 */
#include "logic/input/InputVirtualStick.h"

#include "app/platform/Platform.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/input/TouchEvent.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/JoystickGroup.h"

namespace Tarvish::InputVirtualStick {
namespace {

using UsedBy = TouchEvent::UsedBy;

/// A shorter touch may still turn out to be a tap.
constexpr double HoldSeconds = 0.1;

JoystickGroup* ActiveStick() {
    JoystickGroup* stick = UIManager::VirtualStick();
    return stick && stick->GetNode()->IsActive() ? stick : nullptr;
}

bool IsCandidate(const std::shared_ptr<TouchEvent>& touch) {
    if (touch->TouchId == TouchEvent::MouseFingerId && Platform::Instance().UsePCUI()) return false;
    // The second press of a quick double tap never moves the stick, however long it is held.
    if (touch->IsTesselTouched || touch->Used == UsedBy::Gesture || touch->TapCount > 1) return false;
    // After 0.05 seconds a fresh touch is left out, after 0.15 it counts. A lifted finger passes
    // too, but leads to a release in Process.
    return !touch->IsTouching || touch->Used != UsedBy::None ||
           touch->LastActivateTime - touch->BeginTime > HoldSeconds;
}

} // namespace

void Process(InputSystem& system) {
    JoystickGroup* stick = ActiveStick();
    if (!stick) return;
    TouchEvents fingers;
    std::ranges::copy_if(system.Touch->Events(), std::back_inserter(fingers), IsCandidate);
    // A second finger that qualifies also lets go of the stick.
    if (fingers.size() != 1 || !fingers[0]->IsTouching) return stick->Release();

    TouchEvent& finger = *fingers[0];
    if (!stick->Pressed)
        stick->Press(finger.CurrentPos);
    else if (!stick->Drag(finger.CurrentPos))
        return;
    // Until the knob shows, the finger stays unclaimed and can still end as a tap.
    if (!stick->IsKnobVisible) return;
    finger.Used = UsedBy::Joystick;
    system.MoveManually(stick->Position);
}

bool IsInFixedArea(Vector2 screenPosition) {
    const JoystickGroup* stick = ActiveStick();
    // Without an active stick there is no such area, and the answer is false.
    return stick && stick->GetFixedModeContainerRect().Contains(screenPosition);
}

} // namespace Tarvish::InputVirtualStick

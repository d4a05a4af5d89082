/*
 * Compares the mouse with the state kept from the last call and sends the differences to the input
 * system as commands. Whether a press landed on the interface is tested once, at the press, and
 * kept in a flag that both buttons share and later picks carry. The walk of the secondary button
 * is a small state machine that moves on by one step a call.
 */
#include "logic/input/InputMouse.h"

#include "logic/interaction/InteractionUtil.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "logic/input/InputSystem.h"
#include "logic/input/TouchEvent.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish {
namespace {

constexpr float DragStartDistThreshold = 10;
constexpr float ZoomPerNotch = 0.1f;

// A button that just went up counts too, since the pick sent on release would otherwise name no
// button. With several down, the lowest index wins.
KeyCode GetMouseKeyCode() {
    for (int index = 0; index <= 5; ++index) {
        if (Input::WentUp(MouseButton(index)) || Input::IsHeld(MouseButton(index))) return MouseButton(index);
    }
    return KeyCode::None;
}

} // namespace

KeyCode InputMouse::PrimaryButton() {
    return InputSystem::IsMouseButtonReversed ? KeyCode::Mouse1 : KeyCode::Mouse0;
}

KeyCode InputMouse::SecondaryButton() {
    return InputSystem::IsMouseButtonReversed ? KeyCode::Mouse0 : KeyCode::Mouse1;
}

// Pointer ids run downwards from the left button, so Mouse1 has index 1 and asks for LeftButton -
// 1. Codes outside the first three buttons answer false without a lookup.
bool InputMouse::IsPressTaken(KeyCode button) {
    const int index = static_cast<int>(button) - static_cast<int>(KeyCode::Mouse0);
    return index >= 0 && index <= 2 && EventCamera::IsPressTaken(Pointer::LeftButton - index);
}

void InputMouse::ProcessWheel() {
    const Vector2 position = Input::MousePosition();
    // Clamping leaves a position inside the window unchanged: at a width of 800, x = 810 becomes
    // 800 and no longer matches. The edges count as inside.
    const bool isInside = position == glm::clamp(position, {}, Vector2(Screen::Width(), Screen::Height()));
    if (isInside && Input::Wheel().y != 0)
        _system.Dispatch(
            {.Command = InputCommand::GestureZoom, .GestureVector = {position, Input::Wheel().y * ZoomPerNotch}});
}

void InputMouse::ProcessButtons(const Camera& camera) {
    const bool isPlain = GetPressedModifier() == InputModifier::None;
    const Vector3 movement(Input::MouseDelta(), 0);

    // A modifier pressed while the button is held makes this false, so it sends ReleasePicking
    // just as letting go does.
    const bool primary = isPlain && Input::IsHeld(PrimaryButton());
    if (std::exchange(_isPrimaryPressed, primary) != primary) {
        if (primary) {
            const Vector2 pointer = Input::MousePosition();
            // Must be settled before the object test below, which is skipped when the interface
            // lies under the pointer.
            _isCurrentlyTesselPressed = EventCamera::Raycast(pointer) || IsPressTaken(PrimaryButton());
            bool passed = false;
            _isCurrentlyObjectPressed =
                !_isCurrentlyTesselPressed &&
                InteractionUtil::PickingObject(nullptr, camera.ScreenToRay(pointer), pointer, passed) != nullptr;
        }
        _system.Dispatch({.Command = primary ? InputCommand::PressPicking : InputCommand::ReleasePicking,
                          .MoveDirection = movement});
    }
    // Comes before the hover pick, so that hovering in the frame of a release no longer carries
    // the flags of the finished press.
    ProcessWalk(camera, isPlain);

    // The middle button drags as two fingers do, for as long as it is held.
    const bool middle = isPlain && Input::IsHeld(KeyCode::Mouse2);
    // The exchange stores the new state on every call and yields the old one. The first frame of a
    // press therefore sends no drag.
    if (std::exchange(_isMiddlePressed, middle) && middle && movement != Vector3())
        _system.Dispatch({.Command = InputCommand::GestureTwoFingerDrag, .GestureVector = movement});
    // Shift with the middle button dragged turns the camera, for a developer's shot.
    if (GetPressedModifier() == InputModifier::LeftShift && Input::IsHeld(KeyCode::Mouse2) && movement != Vector3())
        _system.Dispatch({.Command = InputCommand::CameraRotation, .MoveDirection = movement});
    if (movement != Vector3()) Pick(InputCommand::HoverPicking, camera);
}

void InputMouse::ProcessWalk(const Camera& camera, bool isPlain) {
    if (!Input::IsHeld(SecondaryButton())) {
        // Empties the walk and tells whether there was one. Without a walk it leaves early, so the
        // flags set by the primary button stay.
        if (!std::exchange(_walk, std::nullopt)) return;
        // Sent on release with or without a drag, and before the flags are cleared, because the
        // pick reports them.
        Pick(InputCommand::MoveToPosition, camera);
        _isCurrentlyTesselPressed = _isCurrentlyObjectPressed = false;
    } else if (!_walk) {
        _walk = Walk{Input::MousePosition()};
        _isCurrentlyTesselPressed = EventCamera::Raycast(_walk->PressedPos) || IsPressTaken(SecondaryButton());
    } else if (!_walk->IsDragged) {
        // From (100, 100), a pointer at (108, 106) is exactly 10 away and no drag yet; at (109,
        // 106) it is. Dragging picks start with the next call.
        _walk->IsDragged = glm::distance(Input::MousePosition(), _walk->PressedPos) > DragStartDistThreshold;
    } else if (isPlain) {
        Pick(InputCommand::MoveToPositionByDragging, camera);
    }
}

void InputMouse::Pick(InputCommand command, const Camera& camera) {
    // Lives on the stack while the message points to it, so a handler must copy what it wants to
    // keep. IsTesselTouched tells of the pointer now, IsTesselPressed of where the press began.
    const TouchEvent pointer{.CurrentPos = Input::MousePosition(),
                             .IsTesselTouched = EventCamera::Raycast(Input::MousePosition()) != nullptr,
                             .IsObjectPressed = _isCurrentlyObjectPressed,
                             .IsTesselPressed = _isCurrentlyTesselPressed || IsPressTaken(GetMouseKeyCode())};
    _system.Dispatch({.Command = command,
                      .PickingRay = camera.ScreenToRay(pointer.CurrentPos),
                      .PickingTouchEvent = &pointer,
                      .MouseButton = GetMouseKeyCode()});
}

} // namespace Tarvish

/*
 * Turns pad buttons into commands, and merges the direction keys with the left stick into one
 * walking tilt. KeyboardPressed only stores a direction; the next Process that may walk uses it
 * and clears it, so keys reported before Process count in the same frame.
 */
#include "logic/input/InputGamepad.h"

#include "actors/control/PlayerController.h"
#include "engine/input/Input.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"

namespace Tarvish {
namespace {

constexpr float DeadZone = 0.1f;

struct Button {
    KeyCode Key;
    InputCommand DefaultCommand;
    InputCommand CombatCommand;
};

constexpr Button Buttons[] = {
    {KeyCode::JoystickButton0, InputCommand::PlayerInteractionFront, InputCommand::CombatAction2},
    {KeyCode::JoystickButton1, InputCommand::Back, InputCommand::CombatAction1},
    {KeyCode::JoystickButton2, InputCommand::Inventory, InputCommand::CombatAction3},
    {KeyCode::JoystickButton3, InputCommand::Recipe, InputCommand::CombatAction0},
};

// Each axis is cut off by itself and not rescaled: 0.08 gives 0, while 0.15 stays 0.15.
float StickAxis(PadAxis axis) {
    return std::abs(Input::Pad(axis)) > DeadZone ? Input::Pad(axis) : 0;
}

} // namespace

// Each axis keeps the last key reported: Up then Right gives (1, 1), Up then Down gives (0, -1).
void InputGamepad::KeyboardPressed(InputCommand direction) {
    if (direction == InputCommand::Up || direction == InputCommand::Down)
        _keyboardAxis.y = direction == InputCommand::Up ? 1 : -1;
    else
        _keyboardAxis.x = direction == InputCommand::Right ? 1 : -1;
}

void InputGamepad::ProcessButtons() {
    // Read once, so a handler that changes the combat state can't switch the meaning of another
    // button pressed in this frame.
    const bool inCombat = CombatSystem::IsInCombat();
    for (const Button& button : Buttons) {
        if (Input::WentDown(button.Key))
            _system.Dispatch({.Command = inCombat ? button.CombatCommand : button.DefaultCommand});
    }
}

void InputGamepad::Process(bool allowMove) {
    ProcessButtons();
    // The title and a loading scene have nobody to walk.
    if (!PlayerController::HasInstance()) return;
    // A key that fed the axis in a frame that a touch took, or while walking was refused, walks on the next frame
    // that allows it.
    if (allowMove) {
        // Keys replace the stick rather than add to it: Up with the stick pushed right still gives
        // (0, 1).
        const Vector2 tilt =
            _keyboardAxis != Vector2() ? _keyboardAxis : Vector2(StickAxis(PadAxis::LeftX), StickAxis(PadAxis::LeftY));
        if (tilt != Vector2()) {
            _system.MoveManually(tilt);
            _keyboardAxis = {};
        }
    }

    // Outside the allowMove check, which holds back only the tilt.
    const Vector3 cross(Input::Pad(PadAxis::CrossX), 0, Input::Pad(PadAxis::CrossY));
    if (cross != Vector3()) _system.Dispatch({.Command = InputCommand::MoveDPad, .MoveDirection = cross});
}

} // namespace Tarvish

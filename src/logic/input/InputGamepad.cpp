#include "logic/input/InputGamepad.h"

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

float StickAxis(PadAxis axis) {
    return std::abs(Input::Pad(axis)) > DeadZone ? Input::Pad(axis) : 0;
}

} // namespace

void InputGamepad::KeyboardPressed(InputCommand direction) {
    if (direction == InputCommand::Up || direction == InputCommand::Down)
        _keyboardAxis.y = direction == InputCommand::Up ? 1 : -1;
    else
        _keyboardAxis.x = direction == InputCommand::Right ? 1 : -1;
}

void InputGamepad::ProcessButtons() {
    const bool inCombat = CombatSystem::IsInCombat();
    for (const Button& button : Buttons) {
        if (Input::WentDown(button.Key))
            _system.Dispatch({.Command = inCombat ? button.CombatCommand : button.DefaultCommand});
    }
}

void InputGamepad::Process(bool allowMove) {
    ProcessButtons();
    Vector2 tilt = std::exchange(_keyboardAxis, {});
    if (tilt == Vector2()) tilt = {StickAxis(PadAxis::LeftX), StickAxis(PadAxis::LeftY)};
    if (allowMove && tilt != Vector2()) _system.MoveManually(tilt);

    const Vector3 cross(Input::Pad(PadAxis::CrossX), 0, Input::Pad(PadAxis::CrossY));
    if (cross != Vector3()) _system.Dispatch({.Command = InputCommand::MoveDPad, .MoveDirection = cross});
}

} // namespace Tarvish

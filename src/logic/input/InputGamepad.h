// The game pad's buttons and axes. The direction keys count as a stick too.
#pragma once

#include "logic/input/InputCommand.h"

namespace Tarvish {

class InputSystem;

class InputGamepad {
public:
    explicit InputGamepad(InputSystem& system) : _system(system) {}

    /// A direction key is held in this frame.
    void KeyboardPressed(InputCommand direction);
    void Process(bool allowMove);

private:
    void ProcessButtons();

    InputSystem& _system;
    /// What the direction keys held; kept until a move has been made of it.
    Vector2 _keyboardAxis;
};

} // namespace Tarvish

#include "logic/input/InputVirtualStick.h"

namespace Tarvish::InputVirtualStick {

// TODO(virtual stick): drive the joystick screen
void Process(InputSystem& system) {}

bool IsInFixedArea(Vector2 screenPosition) {
    return false;
}

} // namespace Tarvish::InputVirtualStick

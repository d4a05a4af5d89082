// Drives the on-screen stick with a free finger, and moves the player by it.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

class InputSystem;

namespace InputVirtualStick {

void Process(InputSystem& system);
/// Whether a screen point lies where the stick sits in draw mode.
bool IsInFixedArea(Vector2 screenPosition);

} // namespace InputVirtualStick
} // namespace Tarvish

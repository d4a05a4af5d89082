// Steps that journeys take on the world map.
#pragma once

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::MapSteps {

/// Zooms in around the middle of the screen: the wheel on the PC, two fingers that part on the phone.
void ZoomIn(Player& player);

} // namespace Tarvish::Testing::MapSteps

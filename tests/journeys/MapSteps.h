// Steps that journeys take on the world map.
#pragma once

#include <string>

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::MapSteps {

/// Zooms in around the middle of the screen: the wheel on the PC, two fingers that part on the phone.
void ZoomIn(Player& player);

/// The width of the map's marker of a pet; 0 without one, or while the map hides it.
int PetMarkerSize(const std::string& petId);

} // namespace Tarvish::Testing::MapSteps

// What a player does with structures and natural objects.
#pragma once

namespace Tarvish::Offline {

class Player;

namespace StructureRequests {

void Register(Player& player);

} // namespace StructureRequests
} // namespace Tarvish::Offline

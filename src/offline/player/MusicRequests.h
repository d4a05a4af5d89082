// A player's saved scores, and playing them for everybody.
#pragma once

namespace Tarvish::Offline {

class Player;

namespace MusicRequests {

void Register(Player& player);

} // namespace MusicRequests
} // namespace Tarvish::Offline

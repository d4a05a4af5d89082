// The one-line commands with which the developer tools and the creative island make things.
#pragma once

namespace Tarvish::Offline {

class Player;

namespace CheatCommands {

void Register(Player& player);

} // namespace CheatCommands
} // namespace Tarvish::Offline

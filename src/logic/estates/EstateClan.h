// What the estates ask of the local player's tribe: whether a tribe id is theirs, and whether they run it.
#pragma once

#include <string>

namespace Tarvish::Logic::Estate {

/// False without a tribe or a local player.
bool IsMyClan(const std::string& clanId);
/// The local player is the owner of their tribe (role 0).
bool IsMyClanOwner();

} // namespace Tarvish::Logic::Estate

// The friends journeys' way in: the friends screen opened from the menu on its page of requests; and a player picked
// in the player search.
#pragma once

#include <string_view>

namespace Tarvish::Testing {
class Player;
} // namespace Tarvish::Testing

namespace Tarvish::Testing::SocialSteps {

/// Opens the friends screen from the menu (on a phone, from its social category) and turns to the requests that wait,
/// until Oskar's is listed.
void OpenFriendRequests(Player& player);

/// In the open player search, finds the player by name, ticks the row and confirms.
void PickFoundByName(Player& player, std::string_view name);

} // namespace Tarvish::Testing::SocialSteps

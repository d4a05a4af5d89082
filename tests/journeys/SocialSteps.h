// The friends journeys' way in: the friends screen opened from the menu on its page of requests.
#pragma once

namespace Tarvish::Testing {
class Player;
} // namespace Tarvish::Testing

namespace Tarvish::Testing::SocialSteps {

/// Opens the friends screen from the menu (on a phone, from its social category) and turns to the requests that wait,
/// until Oskar's is listed.
void OpenFriendRequests(Player& player);

} // namespace Tarvish::Testing::SocialSteps

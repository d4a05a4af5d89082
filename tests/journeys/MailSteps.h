// The mail journeys' landing: the operators' status hook, which is configuration, pointed at the online world's own
// sink, and the two mails that the world sends as the player lands.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish::Testing {
class Player;
namespace Online {
class OnlineWorld;
}
} // namespace Tarvish::Testing

namespace Tarvish::Testing::MailSteps {

/// Writes the hook's address, serves the world during frames and lands on its island.
void LandWithStatusHook(Player& player, Online::OnlineWorld& world);
/// Waits for the notices of the festival's reward and of Mira's letter, looking at the first under that name if one
/// is given.
void HearOfTwoMails(Player& player, const Online::OnlineWorld& world, std::string_view look = {});
/// From now on the hook takes a post of that text under that title, signed with who and where the player is, as the
/// client writes it, and refuses any other.
void GrantStatusPost(Online::OnlineWorld& world, const std::string& text, const std::string& title);

} // namespace Tarvish::Testing::MailSteps

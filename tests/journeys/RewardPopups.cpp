// Rewards that come one after another wait their turn in the reward popup, each shown until it is confirmed.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

namespace Tarvish::Testing {

namespace {

constexpr const char* Heading = "ReceiveRewardsPopup/Title";

void ExpectHeading(Player& player, const std::string& shown) {
    player.WaitFor(Concat(Heading, "/'", shown, "'"));
}

} // namespace

JOURNEY(online_reward_popups) {
    Online::OnlineWorld world(Online::Fixture::Named("reward_popups"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("seeing the mail's reward first");
    ExpectHeading(player, L10N::T::_("우편 받기"));
    player.Wait(0.5);
    player.Look("mail reward");
    const std::string mail = player.Read("ReceiveRewardsPopup/List");
    player.Expect(mail.find("3,000,000,000") != std::string::npos,
                  Concat("the whole amount of T-stones, not a cut one, in ", mail));
    // The server names its items as the game's texts do, and they show in the player's language.
    player.Expect(mail.find(world.Say("밧줄")) != std::string::npos,
                  Concat("the rope among the entries, in the player's language, not ", mail));

    player.Step("confirming, which shows the opened box in its place");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    ExpectHeading(player, L10N::T::_("획득"));
    player.Wait(0.5);
    player.Look("opened box");
    // The random item is a bonus: listed first, with its marker.
    player.Expect(player.Find("ReceiveRewardsPopup/List/Entry_0/Bonus") != nullptr, "the bonus entry to lead the list");
    const std::string box = player.Read("ReceiveRewardsPopup/List/Entry_0");
    player.Expect(box.find(world.Say("호박 씨앗")) != std::string::npos,
                  Concat("the random seed to lead the list, not ", box));

    player.Step("confirming by key, which shows the pioneer grade");
    player.Press(KeyCode::Space);
    ExpectHeading(player, L10N::T::_("개인섬 개척도 {0} 달성", 3));
    player.Look("pioneer grade");

    player.Step("confirming the last, which closes the popup");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Title");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

// Rewards that the online game server reports: their banners, the character's motion and the chat line.
#include "journeys/Journey.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

namespace Tarvish::Testing {

JOURNEY(online_level_up) {
    Online::OnlineWorld world(Online::Fixture::Named("rewards"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("levelling up");
    player.WaitFor("Rewards/LevelUp");
    player.Wait(0.6);
    player.Look("level up");
    player.Expect(player.Read("Rewards/LevelUp").find("13") != std::string::npos, "the banner to show level 13");
    player.WaitUntilGone("Rewards/LevelUp", 6);
    const auto& chats = SocialSystem::Instance()->ChattingList();
    const auto rewardLines = std::ranges::count_if(chats, [](const auto& chat) {
        const std::string& text = chat->FindText();
        return text.find("13") != std::string::npos && text.find("40") != std::string::npos;
    });
    player.Expect(rewardLines == 1, Concat("one chat line for the reward, not ", rewardLines));
    player.Look("after the level up");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_alarms) {
    Online::OnlineWorld world(Online::Fixture::Named("alarms"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("hearing the server's notices");
    player.WaitFor("Minor/'The tide has turned'");
    player.WaitFor("News/'harvest festival'");
    player.WaitFor("Minor/'Mallory'");
    player.Look("notices");
    const std::string minor = player.Read("Minor");
    player.Expect(minor.find("The tide is turning") == std::string::npos,
                  "the later notice to take the earlier's line");
    player.Expect(minor.find("b]Mallory") != std::string::npos,
                  "the victim's name to show as it was written, not as markup");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

// Rewards that the online game server reports: their banners, the character's motion and the chat line.
#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/screens/pvp/PvpIslandResultGroup.h"
#include "ui/toolkit/events/EventCamera.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

/// Whether the level-up's sparkle plays on the node or below it, as the effect that follows the character does.
bool SparkleOn(const Node& node) {
    // The name is matched as a part, so a node whose name carries more around it still counts. A
    // matching node that is inactive does not end the search: its children are looked through as
    // well, down to nodes without any, which answer false.
    if (node.IsActive() && node.Name.find("FX_LevelUp_01") != std::string::npos) return true;
    return std::ranges::any_of(node.Children(), [](const Node* child) { return SparkleOn(*child); });
}

} // namespace

// The level-up is followed to its end first, while the other rewards wait behind it. The second
// half therefore meets them already queued, and the order of its waits is the order in which their
// banners must show.
JOURNEY(online_level_up) {
    Online::OnlineWorld world(Online::Fixture::Named("rewards"));
    // Set before the way to the island, since arriving there already takes a world that answers.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("levelling up");
    player.WaitFor("Rewards/LevelUp");
    player.Wait(0.3);
    player.Look("level up sparkle");
    // The character's sparkle goes by way of the server, which shows it to everyone around.
    const auto heard = world.FrontendHeard();
    // An exact count fails both when the effect was not asked for and when it was asked for twice.
    // The list was taken just before, so a request that comes later is not counted here.
    player.Expect(std::ranges::count(heard, std::string("ParticleEffect")) == 1,
                  "the level-up's effect to be asked of the server once");
    // What the server sends back to everyone around, the asking client included, is what plays.
    player.WaitUntil("the sparkle on the character",
                     [] { return SparkleOn(*PlayerBehavior::LocalPlayer()->GetNode()); });
    player.Wait(0.3);
    player.Look("level up");
    // The banner has to be read before the next line waits for it to go.
    player.Expect(player.Read("Rewards/LevelUp").find("13") != std::string::npos, "the banner to show level 13");
    player.WaitUntilGone("Rewards/LevelUp", 6);
    // The server's new statistics follow the reward: the badge and the experience bar start the new level.
    player.Expect(StatisticsSystem::Instance()->Level() == 13, "the statistics of level 13 to have come");
    // The level just checked is the client's own figure, while the next check reads the bar on the
    // screen, so the bar gets a second to follow.
    player.Wait(1);
    player.Look("experience of the new level");
    player.Expect(player.Read("Exp").find("27.0") != std::string::npos, "the bar to read 27.0 % of level 13");
    const auto& chats = SocialSystem::Instance()->ChattingList();
    // Both numbers must stand in the same line: one that tells of 13 without the 40 is not
    // counted. Nothing waits here, so the line must have reached the chat by now.
    const auto rewardLines = std::ranges::count_if(chats, [](const auto& chat) {
        const std::string& text = chat->FindText();
        return text.find("13") != std::string::npos && text.find("40") != std::string::npos;
    });
    player.Expect(rewardLines == 1, Concat("one chat line for the reward, not ", rewardLines));

    player.Step("seeing the rewards that came meanwhile, one after the other");
    // Two categories reached one level together, so they share a banner; it ranks above the hunt's.
    player.WaitFor(Concat("Rewards/Skills/'", L10N::T::_("{0:lv:}", 5), "'"));
    player.Wait(0.4);
    player.Look("skill categories");
    // The limit of 8 also has to cover the time that the banner before this one stays up, as they
    // take turns.
    player.WaitFor(Concat("Rewards/Banner/'", world.Say("가시꼬리"), "'"), 8);
    player.Wait(0.4);
    player.Look("hunt");
    player.WaitFor(Concat("Rewards/Typing/'", L10N::T::_("가이드 완료"), "'"), 8);
    player.Wait(0.4);
    player.Look("guide");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_alarms) {
    Online::OnlineWorld world(Online::Fixture::Named("alarms"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("hearing the server's notices");
    // The server says them in the language that the player logged in with.
    player.WaitFor(Concat("Minor/'", world.Say("물때가 바뀌었습니다"), "'"));
    player.WaitFor(Concat("News/'", world.Say("해 질 녘에 수확 축제가 시작됩니다"), "'"));
    player.WaitFor("Minor/'Mallory'");
    player.Look("notices");
    // Read once the last of the three notices is on show, so both checks below judge the same
    // text.
    const std::string minor = player.Read("Minor");
    player.Expect(minor.find(world.Say("물때가 바뀌고 있습니다")) == std::string::npos,
                  "the later notice to take the earlier's line");
    // The tail of the bracket in front of the name must survive. Had the name been taken for
    // markup, the bracket would be gone and the name would stand alone, which the wait for
    // 'Mallory' above could not tell.
    player.Expect(minor.find("b]Mallory") != std::string::npos,
                  "the victim's name to show as it was written, not as markup");
    // The notices stand clear of the quick slots' button at the left edge.
    const Node& quickSlots = player.WaitFor("EquipQuickSlots/Quick/Toggle");
    // The ray goes to the middle of the button. A notice lying over it would be hit in its place
    // and fail the check, as would a ray that hits nothing; a child of the button counts as the
    // button.
    const Node* under = EventCamera::Raycast(Player::CenterOf(quickSlots));
    player.Expect(under && under->IsUnder(&quickSlots), "the quick slots' button within reach under the notices");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_pvp_island) {
    Online::OnlineWorld world(Online::Fixture::Named("pvp_island"));
    world.ServeDuringFrames();
    std::vector<std::string> heard;
    // Declared after the list that the handler writes to by reference, so it is destroyed before
    // that list.
    const Owner listening;
    // Listening starts before the way to the island, so sounds played during the arrival are kept
    // too. Each event is copied into a string of its own, as the view need not outlive the call.
    Audio::Posted().Add(&listening, [&](std::string_view event) { heard.emplace_back(event); });
    Road::ReachOnlineIsland(player, world);

    player.Step("the time since the first player came, under the minimap");
    const auto showsTimeOfPlay = [&](double elapsed) {
        return player.Read("MinimapGroup/Frame/Bottom").find(TimedeltaFormatter::ColonFormat(elapsed)) !=
               std::string::npos;
    };
    // The time counts as unknown until it is above zero, which is what the wait below goes by.
    const auto firstCame = [] { return PvpIslandSystem::Instance()->TimeInfo().FirstPlayerEnteredAt; };
    player.WaitUntil("the game's start", [&] { return firstCame() > 0; }, 10);
    {
        // Taken once, so that every later measure counts from the same start.
        const double since = firstCame();
        const auto played = [since] { return Connections::Frontend().GetPredictedServerTime() - since; };
        player.WaitUntil("the island's time of play under the minimap", [&] { return showsTimeOfPlay(played()); }, 3);
        // The range takes in 95 and leaves out 100, which allows for the time spent on arriving
        // and waiting.
        player.Expect(played() >= 95 && played() < 100, "the time since the first player came, a minute and a half");
        // It counts on in step with the clock, turning as each second is reached rather than up to a second late.
        for (double waited = 0; waited < 2.5; waited += 0.05, player.Wait(0.05)) {
            const double elapsed = played();
            // The label may lag by up to 0.15 seconds. At 97.05 the text for 96.90 still passes,
            // so second 96 may show; at 97.20 both times fall in second 97, and the older text
            // fails.
            if (showsTimeOfPlay(elapsed) || showsTimeOfPlay(elapsed - 0.15)) continue;
            // The picture comes before the failing check, so that it holds the label as it stood
            // at that look.
            player.Look("pvp time of play behind");
            player.Expect(false, Concat("the time of play ", TimedeltaFormatter::ColonFormat(elapsed), ", not ",
                                        player.Read("MinimapGroup/Frame/Bottom")));
        }
    }
    player.Look("pvp time of play");

    player.Step("hearing the storm and the end of the game");
    // Searches everything heard since before the arrival. A sound that played ahead of its wait is
    // therefore found at once, and the waits below say nothing about the order of the sounds.
    const auto hears = [&](std::string_view sound) { return std::ranges::find(heard, sound) != heard.end(); };
    player.WaitUntil("the storm's sound", [&] { return hears("ui_storm_warning"); }, 15);
    player.WaitUntil("the finishing sound", [&] { return hears("ui_new_character_created"); }, 15);
    player.WaitFor("PvpIslandResultGroup/Card/Exit", 15);
    player.Look("pvp win");

    player.Step("the brawl's music, turned by the storm that came before it began");
    player.WaitUntil("the PvP island's music", [&] { return hears("bgm_pvp_island"); }, 20);
    const auto musicState = [] {
        // Emitters without this switch are passed over, and the first that has it decides. With
        // none, the empty string comes back and fails the check below.
        for (const SoundEmitter* emitter : Scene::FindAll<SoundEmitter>())
            if (const auto found = emitter->Switches.find("PvpIsland"); found != emitter->Switches.end())
                return found->second;
        return std::string();
    };
    // Read as soon as the music is heard, with no further wait: the switch must be set by the time
    // the music starts, not some time later.
    player.Expect(musicState() == "Storm", Concat("the music of the storm, not \"", musicState(), "\""));
    // The result stays until the server moves the player off the island.
    if (!WillStay()) player.Quit();
}

JOURNEY(online_pvp_lobby) {
    Online::OnlineWorld world(Online::Fixture::Named("pvp_lobby"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the PvP island's lobby");
    player.Click("MenuButton");
    // On the phone the entry lies one level deeper, inside a category that has to be opened first.
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("PvpIsland");
    player.WaitUntil("the record",
                     [&] { return player.Read("PvpIslandGroup/Content/Scores/Wins").find("12") != std::string::npos; });
    player.Look("pvp lobby");

    player.Step("registering and cancelling");
    player.Click("PvpIslandGroup/Content/Scores/Entry/Enter");
    player.WaitFor("PvpIslandGroup/Content/Scores/Entry/Waiting");
    player.Wait(0.5);
    player.Look("pvp lobby waiting");
    // The button that registers also cancels while the player is waiting, so the same click now
    // has the opposite effect.
    player.Click("PvpIslandGroup/Content/Scores/Entry/Enter");
    player.WaitUntilGone("PvpIslandGroup/Content/Scores/Entry/Waiting");

    player.Step("waiting in the queue with its card on the to-do column, and leaving it from there");
    player.Click("PvpIslandGroup/Content/Scores/Entry/Enter");
    player.WaitFor("PvpIslandGroup/Content/Scores/Entry/Waiting");
    player.Click("PvpIslandGroup/Title/Close");
    player.WaitUntilGone("PvpIslandGroup/Content/Scores");
    Road::CloseMenu(player);
    // Looked up anew at each call, as the card's collection comes and goes with the queue; null
    // means that there is no card.
    const auto queueCard = [] {
        return Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection(WarpRushSystem::GetEntryCollectionKey());
    };
    player.WaitUntil("the queue's card", [&] { return queueCard() != nullptr; });
    // The column may already be open, and the tab is clicked just when no icon shows. The card's
    // detail is treated the same way below.
    if (!player.Find("ToDoListGroup/Column/Icons/Icon")) player.Click("ToDoListGroup/Tab");
    const std::string cancel = Concat("ToDoListGroup/Column/Detail/Button/", Player::Label("취소"));
    if (!player.Find(cancel)) player.Click("ToDoListGroup/Column/Icons/Icon");
    player.WaitFor(cancel);
    // Both texts must stand in one reading of the screen. The size is sought with its tags, so
    // that a 6 elsewhere does not pass for it.
    player.WaitUntil("the queue's size and time left on its card", [&] {
        const std::string text = player.Read();
        return text.find("<em>6</em>") != std::string::npos && text.find(L10N::T::_("남은 시간")) != std::string::npos;
    });
    player.Wait(1);
    player.Look("pvp queue card");
    player.Click(cancel);
    // Leaving is checked twice: first that the system no longer holds the player in the queue,
    // then that the card has gone from the column.
    player.WaitUntil("the queue left", [] { return !WarpRushSystem::Instance()->IsInEntreeQueue(); });
    player.WaitUntil("the queue's card gone", [&] { return queueCard() == nullptr; });
    player.Click("MenuButton");
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("PvpIsland");
    player.WaitFor("PvpIslandGroup/Content/Scores/Entry/Enter");

    player.Step("reading the guide");
    player.Click("PvpIslandGroup/Content/Scores/Entry/Guide");
    player.WaitFor("PvpIslandGuidePopup/Content/List");
    player.Wait(0.5);
    player.Look("pvp guide");
    player.Click("PvpIslandGuidePopup/Close");
    player.WaitUntilGone("PvpIslandGuidePopup/Content/List");
    player.Click("PvpIslandGroup/Title/Close");
    player.WaitUntilGone("PvpIslandGroup/Content/Scores");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_pvp_death) {
    Online::OnlineWorld world(Online::Fixture::Named("pvp_death"));
    world.ServeDuringFrames();
    int finishes = 0;
    const Owner listening;
    // The comparison adds one for the finishing sound and nothing for other events. Counting from
    // before the arrival is what lets the check below notice a second one.
    Audio::Posted().Add(&listening, [&](std::string_view event) { finishes += event == "ui_new_character_created"; });
    Road::ReachOnlineIsland(player, world);

    player.Step("waiting for the battle");
    // Pushed after the arrival and set 20 seconds ahead on the server's clock, which leaves time
    // to see the countdown before the battle.
    world.Push(Messages::S02PVPStart{.GameStartAt = Connections::Frontend().GetPredictedServerTime() + 20});
    player.WaitFor("PvpIslandHud/Countdown/Panel", 5);
    // The banner at the top of the HUD counts down too, until the brawl begins.
    // Across the top of a wide screen, in the HUD's column under the gauges of an upright one.
    player.WaitUntil(
        "the countdown banner",
        [&] { return player.Find("TopCenter/Landscape/Text") != nullptr || player.Find("Hud/Notice/Text") != nullptr; },
        5);
    player.Look("battle countdown");

    player.Step("counting the survivors");
    // Compared as a whole, so that 13 does not pass for 3.
    player.WaitUntil("three survivors", [&] { return player.Read("PvpIslandHud/Survivors") == "3"; }, 10);
    player.Look("three survivors left");

    player.Step("dying, and reading the result");
    player.WaitFor("PvpIslandResultGroup/Card/Exit", 12);
    // The result comes 6 seconds after the death.
    const double died = Time::Now() - PvpIslandResultGroup::ResultDelaySeconds;
    // The survivors have gone down to 3 by now, so the total must not have followed the later
    // counts.
    player.Expect(PvpIslandSystem::Instance()->TotalPlayerCount() == 12, "the first count to be the game's total");
    player.Wait(0.5);
    player.Look("pvp result");
    player.Expect(player.Read("PvpIslandResultGroup").find(L10N::T::_("{0}위", 3)) != std::string::npos, "rank 3");
    // The start came twice, from the island and as the brawl's time was set; the death sounds its end once.
    player.Expect(finishes == 1, Concat("the finishing sound once, not ", finishes, " times"));

    player.Step("leaving 25 seconds after the death");
    // Counts over the whole journey, so the leave asked for by hand is the second, not a first
    // again.
    const auto leaves = [&] { return std::ranges::count(world.FrontendHeard(), std::string("S02Leave")); };
    // What the checks since the card have used up is taken off the wait. With a death at 94 it
    // ends at 117, where no leave may have been heard; the leave must then come between 118 and
    // about 122.
    player.Wait(died + 23 - Time::Now());
    player.Expect(leaves() == 0, "no leave before 25 seconds");
    player.WaitUntil("the leave", [&] { return leaves() == 1; }, 5);
    player.Expect(Time::Now() - died >= 24, "the leave 25 seconds after the death");
    player.Step("asking to leave at once");
    player.Click("PvpIslandResultGroup/Card/Exit");
    player.WaitUntil("the second leave", [&] { return leaves() == 2; }, 5);
    // The server moves the player off the island; this world only hears it.
    if (!WillStay()) player.Quit();
}

} // namespace Tarvish::Testing

// Quests of the online service: a daily quest's reward claimed by a double click that sends one request, the card
// greyed once it is taken, the score bar, the category's quest card on the to-do column, the advisor's question of a
// rating after a score of a hundred, and the title card of a story quest that opens a chapter.
#include "data/progress/Quests.h"
#include "app/StoreReview.h"
#include "core/files/AppData.h"
#include "core/text/L10N.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "journeys/DialogueSteps.h"
#include "journeys/Journey.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/progression/Quests.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

#include <cmath>

namespace Tarvish::Testing {

namespace {
constexpr std::string_view Cards = "QuestGroup/Content/Page/Contents/Quests/List/View/Card";
} // namespace

JOURNEY(online_quests) {
    Online::OnlineWorld world(Online::Fixture::Named("quests"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the quests from the menu");
    player.Click("MenuButton");
    // The mobile menu keeps the quests under the to-dos.
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("Quest");
    const std::string button = Concat(Cards, "/Body/Side/Receive/Button");
    player.WaitFor(button);
    player.Wait(0.6);
    player.Look("quests");
    // The category tabs have no icon: each caption stands in its tab's middle, with no empty place above it.
    for (const char* tab : {"일일", "주간"}) {
        const Node& caption = player.WaitFor(Concat("Content/Tabs/'", L10N::T::_(tab), "'"));
        const Node* face = caption.Parent() ? caption.Parent()->Find("Face") : nullptr;
        player.Expect(face != nullptr, Concat("the tab of ", tab));
        player.Expect(std::abs(Player::CenterOf(caption).y - Player::CenterOf(*face).y) <= 2,
                      Concat("the caption ", tab, " in its tab's middle"));
    }
    const std::string subject = Yaml::QuestsYml::Get("daily_gathering")->Subject;
    player.Expect(player.Read(std::string(Cards)).find(subject) != std::string::npos, "the reached quest first");
    // The day's score as the server gave it.
    player.WaitUntil("the day's score of 10", [&] {
        return player.Read("QuestGroup/Content/Page/Contents/Score/Contents/Total").find("10") != std::string::npos;
    });

    player.Step("claiming a reward with two quick clicks");
    const Vector2 take = Player::CenterOf(player.WaitFor(button));
    player.ClickAt(take);
    player.Wait(0.1);
    player.ClickAt(take);
    player.Wait(0.3);
    const auto& heard = world.FrontendHeard();
    player.Expect(std::ranges::count(heard, std::string("RequestQuestReward")) == 1, "one claim for two clicks");
    player.WaitFor(Concat(Cards, "/Done"), 8);
    player.Wait(0.5);
    player.Look("quest claimed");
    player.Expect(!player.Find(button), "the taken quest to offer no claim");
    player.Expect(std::ranges::count(heard, std::string("RequestQuestReward")) == 1, "still one claim");
    // The server names the reward's item as the game's texts do, and the card shows it in the player's language.
    player.Expect(player.Read().find(world.Say("나뭇가지")) != std::string::npos,
                  "the branches named in the player's language");
    player.Press(KeyCode::Space);

    player.Step("claiming the score reward that the quest opened");
    // The threshold of 20 is the second marker, after the one of no score.
    const std::string marker = "QuestGroup/Content/Page/Contents/Score/Contents/Track/Strip/Marker_1/Reward";
    player.Wait(2.5);
    const std::string scores = "QuestGroup/Content/Page/Contents/Score/Contents/";
    const Node& bar = player.WaitFor(Concat(scores, "Bar"));
    const auto markerX = [&](int index) {
        const Node* found = player.Find(Concat(scores, "Track/Strip/Marker_", index, "/Arrow"));
        return found ? Player::CenterOf(*found).x : -1000.f;
    };
    player.Click(marker);
    // Until the strip slides on, the press has moved nothing: the claimed marker still stands at the bar's end.
    player.Wait(0.3);
    player.Expect(std::abs(markerX(1) - Player::PointOn(bar, {1, 0.5f}).x) < 8, "the pressed marker where it stood");
    player.WaitFor(Concat(marker, "/Check"), 8);
    player.Wait(0.5);
    player.Look("score reward taken");
    player.Expect(std::ranges::count(heard, std::string("RequestQuestScoreReward")) == 1, "one score claim");
    player.Wait(2.5);
    // Slid on, the window runs from the claimed 20 to 200: their markers stand at the bar's two ends.
    player.Expect(std::abs(markerX(1) - Player::PointOn(bar, {0, 0.5f}).x) < 8,
                  "the claimed marker at the bar's start");
    player.Expect(std::abs(markerX(3) - Player::PointOn(bar, {1, 0.5f}).x) < 8, "the last marker at the bar's end");
    player.Look("score strip slid on");

    player.Step("seeing the quest on the to-do column");
    player.Click("QuestGroup/Title/Close");
    player.Wait(1.5);
    const auto card = Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection("daily_fishing");
    player.Expect(card != nullptr, "the category's unfinished quest on the to-do column");
    player.Expect(card && card->GetSubIcon() == "icon_season_stone", "the quest's card to carry its season's icon");
    player.Look("quest on the to-do column");

    player.Step("hearing of a quest that reached its goal");
    world.Push(Messages::NotifyQuestProceed{.QuestId = "daily_fishing", .Progress = 3, .GoalCount = 3});
    const std::string fishing = Yaml::QuestsYml::Get("daily_fishing")->Subject;
    player.WaitUntil("the quest-complete notice", [&] { return player.Read().find(fishing) != std::string::npos; }, 5);
    player.Wait(0.3);
    player.Look("quest complete notice");

    player.Step("claiming a score of a hundred, after which the advisor asks for a rating");
    // A store page is configuration: with none the question is never asked. This one is no web address, so nothing
    // leaves the machine when it is opened.
    player.Expect(AppData::WriteAllBytes("addresses.json", R"({"StoreReviewUrl": "market://details?id=tarvish"})"),
                  "the store page written");
    player.Click("MenuButton");
    if (player.IsMobile()) player.Click("CategoryToDo");
    player.Click("Quest");
    const std::string hundred = "QuestGroup/Content/Page/Contents/Score/Contents/Track/Strip/Marker_2/Reward";
    player.Wait(2.5);
    player.Click(hundred);
    player.WaitFor(Concat(hundred, "/Check"), 8);
    player.Expect(std::ranges::count(heard, std::string("RequestQuestScoreReward")) == 2, "the second score claim");
    player.Click("QuestGroup/Title/Close");
    using Logic::PlayGuide::PlayGuideSystem;
    player.WaitUntil(
        "the advisor's question",
        [] { return PlayGuideSystem::Instance()->GetCurrentEvent()->Name == "store_review_ask"; }, 8);
    const std::string rate = Concat("Choices/", Player::Label("평가하러 가겠네"));
    for (int line = 0; line < 4 && !player.Find(rate); ++line) {
        player.Wait(TypedOut);
        if (!player.Find(rate)) PressOnDialogue(player);
    }
    player.WaitFor(rate);
    player.Wait(TypedOut);
    player.Look("store review question");
    player.Click(rate);
    HearOut(player);
    player.WaitUntil("the rating remembered", [] { return StoreReview::IsAlreadyReviewed(); }, 8);
    player.Expect(std::ranges::count(heard, std::string("SetStorageItem")) > 0, "the rating kept with the account");

    player.Step("starting a story quest that opens a chapter");
    world.Push(Messages::QuestStarted{.Category = "sunset", .Quests = {{.Id = "light_fire"}}});
    const std::string chapter = Yaml::QuestsYml::Get("light_fire")->ChapterSubject;
    player.WaitUntil("the chapter's title card", [&] { return player.Read().find(chapter) != std::string::npos; }, 5);
    player.Wait(0.5);
    player.Look("quest chapter card");
    Road::PassGuide(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

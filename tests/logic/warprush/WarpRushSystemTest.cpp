/*
 * Checks the warp rush system against a scripted game server and a gateway that answers web
 * requests. Server records drive the queue, the reward states and the running game's events, and
 * the tests read the result from the system, its to-do cards or the lists their handlers fill.
 * Requests go the other way: a test takes one with Expect, then replies or lets it time out. Cards
 * and ranking fetches need frames to run, so those checks come after Pass or Until. Reward levels
 * and limits come from data tables that SetUp loads.
 */
#include "logic/warprush/WarpRushSystem.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/season/WarpRushRewards.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/menu/MenuSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/warprush/EntryTodoCollection.h"
#include "logic/warprush/RankingInfo.h"
#include "logic/warprush/ToDoCollection.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/progression/WarpRushGame.h"
#include "net/messages/session/Options.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Stone = Shared::Season2::ResourceType;
using State = WarpRushSystem::RewardState;
using Type = WarpRushSystem::RewardType;
using Logic::PlayGuide::ToDoListSystem;

class WarpRush : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // The tables come before the login, so that whatever the login sets off finds them loaded.
        Yaml::Util::Loader::Load();
        LogIn();
    }
    WarpRushSystem& System() { return *WarpRushSystem::Instance(); }
    // Steps the frame in tenths of a second rather than in one jump, so work done per frame gets
    // its turns. The time passed may exceed the request by up to a step.
    static void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) Frame::Step(0.1);
    }
    template <class F>
    static void Until(F condition) {
        // ASSERT needs a void function, and its failure leaves this helper alone: the test that
        // called it runs on.
        ASSERT_TRUE(RunUntil(condition, 0.02));
    }
    static bool HasEntryCard() {
        return ToDoListSystem::Instance()->FindCollection(WarpRushSystem::GetEntryCollectionKey()) != nullptr;
    }
    // Counts requests with exactly this path. An unchanged count shows that something was not
    // fetched again.
    int Asked(std::string_view path) const {
        const auto requests = Gateway.Requests();
        return static_cast<int>(std::ranges::count_if(requests, [&](const auto& r) { return r.Path == path; }));
    }
};

TEST_F(WarpRush, TheQueueFollowsTheServerAndItsCardFollowsTheQueue) {
    int changes = 0, reports = 0;
    System().IsInEntreeQueueChanged.Add(this, [&] { ++changes; });
    System().EntreeInfoUpdated.Add(this, [&](const Messages::S02EntreeInfo&) { ++reports; });

    System().EnqueueWarpRushEntry();
    // The first request is still unanswered, so this call must send nothing.
    System().EnqueueWarpRushEntry();
    const auto enqueue = Server->Expect<Messages::S02EnqueueEntree>();
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("S02EnqueueEntree"))) << "one request for two";
    EXPECT_FALSE(System().IsInEntreeQueue()) << "only the server's answer queues the player";
    Server->Reply(enqueue, Messages::OK{});
    EXPECT_TRUE(System().IsInEntreeQueue());
    // The card is built in later frames, so time has to pass before it is looked for. Its removal
    // further down is checked without any wait.
    Pass(2);
    EXPECT_TRUE(HasEntryCard());

    Server->Push(Messages::S02EntreeInfo{.QueueCount = 4, .DepartureAt = 100});
    EXPECT_EQ(changes, 1) << "a report while queued changes nothing but the figures";
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(System().EntreeInfo().QueueCount, 4);

    // Leaving through the card's own button.
    const auto card = ToDoListSystem::Instance()->FindCollection(WarpRushSystem::GetEntryCollectionKey());
    const auto detail = card->GetDetail();
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->IsTodoListVisible);
    // The button must go the same way as a direct request: the queue is left when the server
    // confirms it, not on the click.
    detail->ButtonClicked();
    Server->Reply(Server->Expect<Messages::S02DequeueEntree>(), Messages::OK{});
    EXPECT_FALSE(System().IsInEntreeQueue());
    EXPECT_FALSE(HasEntryCard()) << "the card leaves at once";

    Server->Push(Messages::S02EntreeInfo{.QueueCount = 1});
    EXPECT_TRUE(System().IsInEntreeQueue()) << "a report puts the player back in the queue";
    Server->Push(Messages::S02EntreeFailed{});
    EXPECT_FALSE(System().IsInEntreeQueue());
    // The four changes are the confirmed entry, the confirmed leaving, the report that queued the
    // player again and the failure.
    EXPECT_EQ(changes, 4);
}

TEST_F(WarpRush, AFailedEntryLeavesTheQueueAsItWasAndTakesTheNextClick) {
    System().EnqueueWarpRushEntry();
    // The error has to end the pending request as well. Otherwise the next click would be
    // swallowed like the second of a double click.
    Server->Reply(Server->Expect<Messages::S02EnqueueEntree>(), Messages::Error{.TypeName = "Full"});
    EXPECT_FALSE(System().IsInEntreeQueue());
    System().EnqueueWarpRushEntry();
    Server->Reply(Server->Expect<Messages::S02EnqueueEntree>(), Messages::OK{});
    EXPECT_TRUE(System().IsInEntreeQueue());
}

TEST_F(WarpRush, TheEntryCardCountsDownOnlyOnceEnoughWait) {
    // Both figures come from server options: 30 is printed as the limit, and 5 is the number
    // waiting from which the countdown is shown.
    Server->Push(Messages::IntegerOption{.Key = "season2.entree_limit", .Value = 30});
    Server->Push(Messages::IntegerOption{.Key = std::string(OptionSystem::S02WaitingQueueMin), .Value = 5});
    float period = 0;
    // Three is below the minimum of five, so a dash stands where the time would be and period
    // stays 0.
    const std::string few = Logic::WarpRush::EntryTodoCollection::MessageText(3, 1000, 900, period);
    EXPECT_THAT(few, testing::HasSubstr("<em>3</em>[FFFFFF7F]/30[-]"));
    EXPECT_THAT(few, testing::HasSubstr(L10N::T::_("남은 시간") + "  - "));
    EXPECT_EQ(period, 0);
    // The times are the same as before and the count alone has risen. At exactly the minimum the
    // dash gives way and a period above 0 is returned.
    const std::string enough = Logic::WarpRush::EntryTodoCollection::MessageText(5, 1000, 900, period);
    EXPECT_THAT(enough, testing::Not(testing::HasSubstr(" - ")));
    EXPECT_GT(period, 0);
}

TEST_F(WarpRush, LevelRewardsAreTakenInLevelOrder) {
    // The table instance is shared and handed out as const, so the cast lets the test put its own
    // levels in place of the loaded ones.
    auto* table = const_cast<Yaml::WarpRushRewards*>(Yaml::WarpRushRewards::Instance());
    // Levels 2, 3 and 5 hold a reward. The gap at 4 shows that the order follows the levels
    // listed, not consecutive numbers.
    table->LevelRewards[Stone::AlphaStone] = {{2, {{}}}, {3, {{}}}, {5, {{}}}};
    Server->Push(Messages::S02SupplyRewardStatus{
        .Status = {{Stone::AlphaStone, Messages::S02RewardStatus{.Level = 5, .Count = 0, .RewardedLevel = 1}}}});
    // Level 5 is reached and level 1 was the last rewarded. So 1 is received and 2 is next, while
    // 3 and 5 stay locked until those before them are taken; 6 has not been reached.
    const std::vector<std::pair<int, State>> expected = {
        {1, State::Received}, {2, State::Available}, {3, State::Locked}, {5, State::Locked}, {6, State::Locked}};
    for (const auto& [level, state] : expected)
        EXPECT_EQ(System().GetRewardState(Type::Level, Stone::AlphaStone, level), state) << "level " << level;
    // Without the paid track nothing of it can be taken, even where it has no reward.
    for (const int level : {1, 2, 9})
        EXPECT_EQ(System().GetRewardState(Type::Cash, Stone::AlphaStone, level), State::Received);
}

TEST_F(WarpRush, StatusRecordsRaiseTheRunningGamesEvents) {
    std::vector<std::string> heard;
    System().RewardStatusChanged.Add(
        this, [&](Stone stone, const Messages::S02RewardStatus& before, const Messages::S02RewardStatus& after) {
            heard.push_back(Concat("status ", EnumName(stone), " ", before.Level, ">", after.Level));
        });
    System().RegionResourceGathered.Add(this,
                                        [&](Stone stone) { heard.push_back(Concat("gathered ", EnumName(stone))); });
    System().PhaseChanged.Add(this, [&] { heard.emplace_back("phase"); });
    System().GameStarted.Add(this, [&] { heard.emplace_back("started"); });
    System().SurvivorRegionInfoUpdated.Add(this, [&] { heard.emplace_back("survivors"); });

    // The first status is compared with an empty record, hence "0>1" in the list.
    Server->Push(Messages::S02SupplyRewardStatus{.Status = {{Stone::BravoStone, {.Level = 1}}}});
    // Bravo moves from 1 to 2. Alpha arrives with default values, which equal what is assumed for
    // an unknown stone, so it raises nothing.
    Server->Push(
        Messages::S02SupplyRewardStatus{.Status = {{Stone::BravoStone, {.Level = 2}}, {Stone::AlphaStone, {}}}});
    // Alpha rises from nothing to 3 and is told; Bravo's 0 is no change. In the next record it is
    // the other way round, so each stone is told once.
    Server->Push(Messages::S02Resources{.Region = {{Stone::AlphaStone, 3}, {Stone::BravoStone, 0}}});
    Server->Push(Messages::S02Resources{.Region = {{Stone::AlphaStone, 3}, {Stone::BravoStone, 2}}});
    // The first game status raises start, phase and survivors, in that order. The second differs
    // in the retired count, so survivors alone is raised again.
    Server->Push(Messages::S02GameStatus{.StartedAt = 50, .PhaseNumber = 1, .TotalPlayerCount = 8});
    Server->Push(
        Messages::S02GameStatus{.StartedAt = 50, .PhaseNumber = 1, .TotalPlayerCount = 8, .RetiredPlayerCount = 2});
    EXPECT_THAT(heard, testing::ElementsAre("status BravoStone 0>1", "status BravoStone 1>2", "gathered AlphaStone",
                                            "gathered BravoStone", "started", "phase", "survivors", "survivors"));
    EXPECT_EQ(System().GetWarpRushRegionResource(Stone::BravoStone), 2);
    EXPECT_EQ(System().GetWarpRushTotalResource(Stone::BravoStone), 0) << "no total was told";
    EXPECT_EQ(System().RetiredPlayerCount(), 2);
}

TEST_F(WarpRush, TheMenuOpensAtTheEntryLevelUnlessTheRushIsShutDown) {
    GameManager::SetCluster("test", Gateway.Url(), ClusterMode::Online);
    // Read from the table, so the test holds whatever level the data sets.
    const int limit = Yaml::Constants::Instance()->Season2.EntreeLevelLimit;
    const auto level = [&](int value) {
        Messages::Statistics statistics;
        statistics.Level = value;
        Server->Push(statistics);
    };
    // One level below the limit keeps the menu closed and the limit itself opens it: the bound is
    // inclusive.
    level(limit - 1);
    EXPECT_FALSE(MenuSystem::Instance()->IsEnabled(MenuType::PvpIsland));
    level(limit);
    EXPECT_TRUE(MenuSystem::Instance()->IsEnabled(MenuType::PvpIsland));
    Server->Push(Messages::BoolOption{.Key = std::string(OptionSystem::WarpRushShutdownKey), .Value = true});
    EXPECT_FALSE(MenuSystem::Instance()->IsEnabled(MenuType::PvpIsland));
    // New statistics make the menu be judged again, and that judgement has to take the shutdown
    // option into account as well as the level.
    level(limit + 1);
    EXPECT_FALSE(MenuSystem::Instance()->IsEnabled(MenuType::PvpIsland)) << "a level does not lift the shutdown";
}

TEST_F(WarpRush, RewardsLeftAreThoseOfRecordsInLeaguesNotYetRewarded) {
    const auto category = Shared::Rank::Category::WarpRushSeasonPlayerBest;
    const std::string path = "/ranking/warp_rush_season_player_best/player";
    int updates = 0;
    System().RewardedRankingUpdated.Add(this, [&] { ++updates; });

    // The fetch fails: no reward left, and the next time it is asked again.
    Server->Push(Messages::S02RewardedRanking{});
    // The update is raised after the fetch has ended, even when it failed, so the test waits for
    // the event instead of checking right after the push.
    Until([&] { return updates == 1; });
    EXPECT_FALSE(System().AnyRewardLeft(category));
    // From here on the gateway answers with a record of the player's in league "first_tide", which
    // is what makes a reward possible.
    Gateway.Answer(
        path,
        R"({"At": 1, "RevisionId": "first_tide", "HighScores": [], "MyRecord": {"Rank": 4, "Scores": [1, 2, 3]}})");
    Server->Push(Messages::S02RewardedRanking{});
    Until([&] { return updates == 2; });
    EXPECT_TRUE(System().AnyRewardLeft(category));
    // The failed fetch counts as one request and the successful one as the second, so a failure is
    // not remembered as an answer.
    EXPECT_EQ(Asked(path), 2);

    // Once rewarded, the league is not fetched at all.
    Server->Push(Messages::S02RewardedRanking{.Rewarded = {{category, {"first_tide"}}}});
    // The league is now named as rewarded. The update still comes, but the request count must stay
    // at 2.
    Until([&] { return updates == 3; });
    EXPECT_FALSE(System().AnyRewardLeft(category));
    EXPECT_EQ(Asked(path), 2);
}

TEST_F(WarpRush, ARankClaimIsAnsweredOnceAndGivenUpWithoutAnAnswer) {
    std::vector<bool> answers;
    const auto claim = [&] {
        System().RequestRankReward(Shared::Rank::Category::WarpRushSeasonPlayerBest, "first_tide",
                                   {this, [&](bool taken) { answers.push_back(taken); }});
    };
    claim();
    const auto request = Server->Expect<Messages::S02GetRankReward>();
    EXPECT_EQ(request.Revision, "first_tide");
    Server->Reply(request, Messages::OK{});
    // A granted claim makes the client ask for the list of rewarded leagues again, so that the
    // claimed one is no longer offered.
    Server->Expect<Messages::S02GetRewardedRanking>();
    claim();
    Server->Expect<Messages::S02GetRankReward>();
    // One second beyond the reply bound: the unanswered claim must call back with false instead of
    // leaving its caller waiting.
    Pass(Network::Connection::ReplySeconds + 1);
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(WarpRush, ScoresShowAlphaThenBravoAndOnlyWithThreeNumbers) {
    using Logic::WarpRush::RankingInfo;
    // The record keeps Bravo first and Alpha second, the reverse of the order shown: 1200 is
    // Bravo's and 34 is Alpha's.
    const std::vector<int> scores = {1200, 34, 0};
    const std::string text = RankingInfo::ScoreToText(&scores, true);
    EXPECT_EQ(text, "[size=26][icon=material_s02_alpha][/size] <em>34</em>      "
                    "[size=26][icon=material_s02_bravo][/size] <em>" +
                        L10N::T::Format("{0:N0}", 1200) + "</em>");
    // Lists one short and one too long give an empty text, so a malformed record shows no scores.
    const std::vector<std::vector<int>> wrongs = {{1, 2}, {1, 2, 3, 4}};
    for (const auto& wrong : wrongs) EXPECT_EQ(RankingInfo::ScoreToText(&wrong, false), "");
    const Logic::WarpRush::MyRecord mine{.Rank = 1, .Scores = scores};
    EXPECT_EQ(mine.GetResource(Stone::BravoStone), 1200);
}

TEST_F(WarpRush, SpotsWorthLittleLeaveTheCardAndAreNeverAdded) {
    using Logic::WarpRush::ToDoCollection;
    // One above the table's "lots" is sure to be worth showing, and 0 is sure not to be.
    const float lots = Yaml::Constants::Instance()->Season2.ResourceQuantity.at("lots") + 1;
    const float few = 0;
    Server->Push(
        Messages::S02ResourceSpots{.Spots = {{Stone::AlphaStone, {3, 4}, lots}, {Stone::AlphaStone, {5, 5}, few}}});
    Pass(2);
    auto card = std::dynamic_pointer_cast<ToDoCollection>(
        ToDoListSystem::Instance()->FindCollection(WarpRushSystem::GenerateTodoCollectionKey(Stone::AlphaStone)));
    ASSERT_TRUE(card);
    ASSERT_EQ(card->ToDoList.size(), 1u);
    // The key is built from the spot's position, and that is how a later report finds the same
    // entry.
    EXPECT_EQ(card->ToDoList[0]->Key, "WarpRush.3, 4");

    card->UpdateOrAdd({3, 4}, lots + 5);
    EXPECT_EQ(card->ToDoList.size(), 1u) << "an update is no second to-do";
    // A known spot whose amount falls to 0 is taken off the card, not kept with a small figure.
    card->UpdateOrAdd({3, 4}, few);
    EXPECT_TRUE(card->ToDoList.empty());
}

TEST_F(WarpRush, StoneTextsAndKeys) {
    EXPECT_EQ(WarpRushSystem::GenerateTodoCollectionKey(Stone::AlphaStone), "WarpRush.AlphaStone");
    EXPECT_EQ(WarpRushSystem::GetResourceIcon(Stone::BravoStone, true), "material_s02_bravo_small");
    EXPECT_EQ(WarpRushSystem::GetResourceBoxIcon(Stone::CharlieStone), "icon_box_Charlie");
    // 7 is no known stone. The box name falls back to an empty text while the resource name
    // throws, so callers with unchecked values must treat the two differently.
    EXPECT_EQ(WarpRushSystem::GetBoxName(static_cast<Stone>(7)), "");
    EXPECT_THROW(WarpRushSystem::GetResourceName(static_cast<Stone>(7)), std::out_of_range);
    // Player and revision are percent-encoded. A bare "&" in the revision would end the parameter
    // early and start another.
    EXPECT_EQ(WarpRushSystem::RankingUrl("http://g", Shared::Rank::Category::WarpRushSeasonPlayer, "p 1", "a&b"),
              "http://g/ranking/warp_rush_season_player/p%201?rev=a%26b");
}

} // namespace
} // namespace Tarvish::Testing

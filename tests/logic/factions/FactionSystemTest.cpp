/*
 * Feeds FactionSystem the records a server would send and checks what it derives from them: read
 * talks and the badge, support request times, the mission state, and the to-dos that listen to it.
 * Most tests call the On... handlers directly, and those about requests go through the session's
 * server instead. State builds up in order, since missions and support requests are judged against
 * factions that an earlier OnFactions brought. Several results, such as the support flag, appear
 * only after a frame has run.
 */
#include "logic/factions/FactionSystem.h"
#include "app/GameManager.h"
#include "data/constants/Constants.h"
#include "data/social/Factions.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "logic/playguide/todos/FactionToDos.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/clan/SupportRequests.h"
#include "net/messages/session/Replies.h"
#include "net/messages/shop/Rewards.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Faction::FactionType;

// Logs in without the online mode, so the system sends no faction requests by itself and the tests
// decide what arrives and when.
class Factions : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Yaml::Util::Loader::Load();
    }
    FactionSystem& System() { return *FactionSystem::Instance(); }
    // The times in the records are compared with the predicted server time, so the tests build
    // theirs from it and not from the local clock.
    static double Now() { return Connections::Frontend().GetPredictedServerTime(); }
};

TEST_F(Factions, OutsideTheOnlineServiceNothingIsAskedOfTheFactions) {
    RunFrames(5);
    for (const std::string_view request : Server->Unexpected())
        EXPECT_TRUE(request != "GetFactions" && request != "GetMissions" && request != "GetSupportRequests") << request;
    EXPECT_FALSE(System().IsFactionInitialized());
}

TEST_F(Factions, TheFirstRecordMarksTheTalksAlreadyReachedReadAndLaterRisesAreAnnounced) {
    const auto* talks = Yaml::TalksYaml::Get(FactionType::ChamberOfPioneer);
    ASSERT_TRUE(talks && talks->size() >= 2);
    // The talks belong to the loaded data, not to the test, and their read mark can be changed
    // even through a const reference. Marks left by an earlier login have to be cleared first.
    for (const auto& talk : *talks) talk.IsRead = false;
    const int second = (*talks)[1].FriendshipPoint;

    std::vector<int> gains;
    System().FactionPointChanged.Add(this,
                                     [&](const Logic::Faction::Faction&, int gained) { gains.push_back(gained); });
    int updates = 0;
    System().FactionsUpdated.Add(this, [&] { ++updates; });

    // One point short of the second talk, so the first record reaches the first talk and stops
    // just before the next.
    System().OnFactions({._Factions = {{.Type = FactionType::ChamberOfPioneer, .Point = second - 1, .Level = 1}}});
    EXPECT_TRUE((*talks)[0].IsRead);
    EXPECT_FALSE((*talks)[1].IsRead) << "A talk beyond the points stays unread";
    EXPECT_TRUE(System().IsFactionInitialized());
    EXPECT_TRUE(System().IsFactionEnabled(FactionType::ChamberOfPioneer));
    EXPECT_FALSE(System().IsFactionEnabled(FactionType::TheFirm));

    // The gain is Point less PointBefore: second + 14 - (second - 1) = 15. TheFirm goes from 55 to
    // 55, a gain of 0, and is not announced.
    System().OnFactions(
        {._Factions = {
             {.Type = FactionType::ChamberOfPioneer, .Point = second + 14, .Level = 2, .PointBefore = second - 1},
             {.Type = FactionType::TheFirm, .Point = 55, .Level = 1, .PointBefore = 55}}});
    EXPECT_FALSE((*talks)[1].IsRead) << "Only the first record of a login marks talks read";
    EXPECT_TRUE(System().GetFaction(FactionType::ChamberOfPioneer)->GetTalkNotification());
    EXPECT_THAT(gains, testing::ElementsAre(15));
    EXPECT_EQ(updates, 2);
}

TEST_F(Factions, TheBadgeShowsAnUnreadTalkOnlyOfAFactionThatHasALevel) {
    const auto* talks = Yaml::TalksYaml::Get(FactionType::ChamberOfPioneer);
    ASSERT_TRUE(talks && talks->size() >= 2);
    for (const auto& talk : *talks) talk.IsRead = false;
    const int second = (*talks)[1].FriendshipPoint;
    // This first record uses up the marking at login. The second talk, reached by the next record,
    // therefore stays unread and can light the badge.
    System().OnFactions({._Factions = {{.Type = FactionType::ChamberOfPioneer, .Point = second - 1, .Level = 1}}});
    EXPECT_FALSE(System().Badge.On()) << "The talks reached at login are read";

    // The notification is there, but the badge also asks for a level above 0. The record after it
    // changes the level alone.
    System().OnFactions({._Factions = {{.Type = FactionType::ChamberOfPioneer, .Point = second, .Level = 0}}});
    ASSERT_TRUE(System().GetFaction(FactionType::ChamberOfPioneer)->GetTalkNotification());
    EXPECT_FALSE(System().Badge.On()) << "A faction of level 0 is not yet the player's to deal with";

    System().OnFactions({._Factions = {{.Type = FactionType::ChamberOfPioneer, .Point = second, .Level = 1}}});
    EXPECT_TRUE(System().Badge.On());
}

TEST_F(Factions, SupportRequestTimesSkipUnlistedFactionsAndTheFlagFlipsOnTheNextFrame) {
    int changes = 0;
    System().SupportRequestAvailableChanged.Add(this, [&] { ++changes; });
    System().OnFactions({._Factions = {{.Type = FactionType::ChlorophylForum, .Point = 10, .Level = 1},
                                       {.Type = FactionType::TheFirm, .Point = 10, .Level = 1}}});
    // ChlorophylForum is listed without a time and gets 0, available now. TheFirm is not listed
    // and gets -1, which means not on offer and not long overdue.
    System().OnSupportRequests({.EndAt = Now() + 600, .FactionTypes = {FactionType::ChlorophylForum}});
    RunFrames(2);
    EXPECT_EQ(changes, 1) << "A listed faction without a time is available at once, which the next frame reports";
    EXPECT_EQ(System().GetFaction(FactionType::TheFirm)->SupportRequestAvailableAt, -1);
    EXPECT_EQ(System().GetFaction(FactionType::ChlorophylForum)->SupportRequestAvailableAt, 0);
    EXPECT_TRUE(System().IsAnySupportRequestAvailable());

    Messages::SupportRequests later{.EndAt = Now() + 600, .FactionTypes = {FactionType::ChlorophylForum}};
    // A time an hour ahead closes the one faction that was open, so the flag turns over a second
    // time.
    later.Untils[FactionType::ChlorophylForum] = Now() + 3600;
    System().OnSupportRequests(later);
    RunFrames(2);
    EXPECT_FALSE(System().IsAnySupportRequestAvailable());
    EXPECT_EQ(changes, 2);
    // With no faction listed, ChlorophylForum goes back to a negative time too. A plain comparison
    // with the present would wrongly take that for a time gone by.
    System().OnSupportRequests({.EndAt = Now() + 600});
    RunFrames(2);
    EXPECT_FALSE(System().IsAnySupportRequestAvailable()) << "With every time negative nothing is available";
}

TEST_F(Factions, AnUpdatedRequestTakesItsCountAndTime) {
    System().OnFactions({._Factions = {{.Type = FactionType::TheFirm, .Point = 10, .Level = 1}}});
    // The factions must be known before this call, because requests are filed under their faction.
    // r2 names no real one and has nowhere to go.
    System().OnSupportRequests(
        {.Requests =
             {{.RequestId = "r1", .FactionType = FactionType::TheFirm, .Level = 1, .MaxCount = 3, .RemainCount = 3},
              {.RequestId = "r2", .FactionType = FactionType::Invalid}},
         .EndAt = Now() + 600,
         .FactionTypes = {FactionType::TheFirm}});
    auto* firm = System().GetFaction(FactionType::TheFirm);
    ASSERT_EQ(firm->SupportRequests().size(), 1u) << "A request of no known faction is dropped";
    EXPECT_TRUE(firm->HasAvailableSupportRequest());
    // Finds r1 by its id and changes it in place, so the pointer taken above sees the new count.
    // With 0 remaining, the faction has no request left to offer.
    System().OnSupportRequestUpdated(
        {.RequestId = "r1", .RemainCount = 0, .FactionType = FactionType::TheFirm, .AvailableAt = Now() + 60});
    EXPECT_EQ(firm->SupportRequests()[0].RemainCount, 0);
    EXPECT_FALSE(firm->HasAvailableSupportRequest());
}

TEST_F(Factions, CheckingTheListAsksOnlyWhenItExpiredOrTheSupportLevelChanged) {
    // The list runs for another 600 s and was made for support level 0, the level in force here,
    // so neither reason to ask again applies.
    System().OnSupportRequests({.EndAt = Now() + 600, .Level = 0});
    EXPECT_FALSE(System().CheckSupportRequests()) << "The list on hand is still good";
    EXPECT_TRUE(System().GetSupportRequestsSucceeded());
    // The player's level rises from 1 to 60. What counts is the support level that belongs to it,
    // not the player level itself.
    System().OnLevelChanged(1, 60);
    const bool changedLevel = System().CheckSupportRequests();
    const auto* constants = Yaml::Constants::Instance();
    // The support level comes from the game's constants. If level 60 still belonged to support
    // level 0, nothing would have changed and no request would be due, so the checks depend on it.
    if (constants->FactionSupport.GetSupportLevel(60) != 0) {
        EXPECT_TRUE(changedLevel);
        EXPECT_FALSE(System().GetSupportRequestsSucceeded());
        // A changed level needs a whole new list, not just the times.
        EXPECT_FALSE(Server->Expect<Messages::GetSupportRequests>().RequestedUntilsOnly);
    }
    // The level matches this time, which leaves the end one second ago as the reason to ask.
    System().OnSupportRequests({.EndAt = Now() - 1, .Level = constants->FactionSupport.GetSupportLevel(60)});
    EXPECT_TRUE(System().CheckSupportRequests()) << "An expired list is asked again";
}

TEST_F(Factions, TheMissionStateFollowsOfferedMissionsAndTheFactionsTimes) {
    auto island = std::make_shared<Region>();
    island->TemplateId = "pe10gr_1";
    GameManager::Region = island;
    const auto& types = System().MissionFactionTypes();
    ASSERT_THAT(types, testing::ElementsAre(FactionType::ChlorophylForum, FactionType::ChamberOfPioneer));
    const FactionType type = types.front();
    std::vector<FactionSystem::MissionState> states;
    System().MissionStateUpdated.Add(this, [&](FactionSystem::MissionState state) { states.push_back(state); });

    System().OnMissionInfos({}, false);
    EXPECT_TRUE(states.empty()) << "Nothing is worked out before the factions are known";
    // The faction's time is 1000 s ahead and no mission is on offer, so the state is Idle.
    System().OnFactions({._Factions = {{.Type = type, .Point = 10, .Level = 1, .AvailableAt = Now() + 1000}}});
    EXPECT_EQ(System().CurrentMissionState(), FactionSystem::MissionState::Idle);

    // The mission has no StartedAt, so it is offered but not begun, and that alone makes the state
    // Ready in spite of the faction's later time.
    Messages::MissionInfos offered{.Missions = {{.Id = "m1", .Faction = type}}};
    System().OnMissionInfos(offered, false);
    EXPECT_EQ(System().CurrentMissionState(), FactionSystem::MissionState::Ready) << "An offered mission waits";

    Messages::MissionInfos none;
    // No mission is offered now, but the faction's time passed ten seconds ago, so new missions
    // can be had and the state stays Ready.
    none.MissionActivatesAt[type] = Now() - 10;
    System().OnMissionInfos(none, false);
    EXPECT_EQ(System().CurrentMissionState(), FactionSystem::MissionState::Ready);
    // The same infos, now as the answer to a recommendation. That happened after the mission time
    // ten seconds ago, so the time is used up.
    System().OnMissionInfos(none, true);
    EXPECT_EQ(System().CurrentMissionState(), FactionSystem::MissionState::Idle)
        << "A recommendation since the mission time leaves nothing ready";
}

TEST_F(Factions, ARecommendationStampsEveryFactionAndAnyOtherAnswerReportsFailure) {
    std::vector<bool> results;
    System().RecommendMissions("camp", {3, 4}, {this, [&](bool ok) { results.push_back(ok); }});
    const auto first = Server->Expect<Messages::RecommendMissions>();
    EXPECT_EQ(first.EntityId, "camp");
    Server->Reply(first, Messages::MissionInfos{.ShuffleCount = 2});
    ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
    EXPECT_TRUE(results[0]);
    // No faction record has arrived in this test, yet TheFirm can be looked up and carries the
    // stamp.
    EXPECT_GT(System().GetFaction(FactionType::TheFirm)->LastRecommendedAt, 0);
    EXPECT_TRUE(System().IsMissionInitialized());

    System().RecommendMissions("camp", {3, 4}, {this, [&](bool ok) { results.push_back(ok); }});
    // OK is a proper reply, not an error, but it brings no missions, so the caller is told false.
    Server->Reply(Server->Expect<Messages::RecommendMissions>(), Messages::OK{});
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_FALSE(results[1]);

    // Starts out empty so that an answer of false can be told from no answer at all.
    std::optional<bool> cleared;
    System().CheckSequenceMissionCleared("m7", {this, [&](bool ok) { cleared = ok; }});
    const auto check = Server->Expect<Messages::CheckSequenceMissionCleared>();
    Server->Reply(check, Messages::SequenceMissionCleared{.MissionId = "m7", .Cleared = true});
    ASSERT_TRUE(RunUntil([&] { return cleared.has_value(); }));
    EXPECT_TRUE(*cleared);
}

// The camp storage's screen waits for what the faction takes: its conditions, or the word that they will not come.
TEST_F(Factions, TheDeliveryConditionsAnswerWithTheConditionsOrAFailureWhenRefusedOrUnanswered) {
    std::vector<std::string> heard;
    // Both callbacks write to the same list, so the final check shows the order and also that no
    // request is answered twice.
    const auto ask = [&] {
        FactionSystem::GetFactionDeliveryConditions(
            "storage", {5, 6}, FactionType::TheFirm,
            {this, [&](const Messages::FactionDeliveryCondition&) { heard.emplace_back("conditions"); }},
            {this, [&] { heard.emplace_back("failed"); }});
    };
    ask();
    const auto asked = Server->Expect<Messages::GetFactionDeliveryCondition>();
    EXPECT_EQ(asked.Target.EntityId, "storage");
    Server->Reply(asked, Messages::FactionDeliveryCondition{});
    ask();
    // The refusal reaches the failure callback at once, while the third request below gets there
    // by running out of time.
    Server->Reply(Server->Expect<Messages::GetFactionDeliveryCondition>(),
                  Messages::Error{.TypeName = "GetFactionDeliveryCondition", .Text = "no"});
    ask();
    Server->Expect<Messages::GetFactionDeliveryCondition>();
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_THAT(heard, testing::ElementsAre("conditions", "failed", "failed"));
    // The refusal and the missing reply were both provoked here, so the errors they left are
    // collected before the test ends.
    TakeErrors();
}

TEST_F(Factions, TheFactionToDosCompleteOnAStartedMissionAndOnAFulfilledRequest) {
    // No support requests have been received yet, so the to-do completes as soon as it is added
    // and cannot hold the player up.
    Logic::PlayGuide::FactionSupportRequestToDo nothingOffered;
    nothingOffered.OnAddItem();
    EXPECT_TRUE(nothingOffered.IsCompleted) << "With no request open there is nothing to wait for";

    System().OnFactions({._Factions = {{.Type = FactionType::TheFirm, .Point = 10, .Level = 1}}});
    // A listed faction without a time is available at once, which gives the to-do something to
    // wait for.
    System().OnSupportRequests({.EndAt = Now() + 600, .FactionTypes = {FactionType::TheFirm}});
    Logic::PlayGuide::FactionSupportRequestToDo support;
    support.OnAddItem();
    EXPECT_FALSE(support.IsCompleted);
    // Raising the event stands for the server's answer to a fulfilled request. The to-do hears it
    // because OnAddItem ran before.
    System().SupportRewardsAccepted.Raise(Messages::AcceptedSupportRewards{});
    EXPECT_TRUE(support.IsCompleted);
    // The to-do is a local object, while the system it listens to lives on, so it is taken off
    // before it goes out of scope.
    support.OnRemoveItem();

    Logic::PlayGuide::MissionStartToDo start("m2");
    start.OnAddItem();
    EXPECT_FALSE(start.IsCompleted);
    // Adding the to-do asks whether m2 was cleared earlier. The question stays unanswered here, so
    // completion can only come from the mission infos below.
    Server->Expect<Messages::CheckSequenceMissionCleared>();
    System().OnMissionInfos({.Missions = {{.Id = "m2", .Faction = FactionType::TheFirm}}}, false);
    EXPECT_FALSE(start.IsCompleted) << "Offered is not started";
    // The same mission with a StartedAt completes the to-do.
    System().OnMissionInfos({.Missions = {{.Id = "m2", .Faction = FactionType::TheFirm, .StartedAt = Now()}}}, false);
    EXPECT_TRUE(start.IsCompleted);
    start.OnRemoveItem();
}

TEST(FactionRewards, TheSummaryListsFriendshipMoneyAndExperienceInOrder) {
    EXPECT_EQ(FactionSystem::MissionRewardToString(std::nullopt), "");
    Messages::RewardInfo reward{.Exp = 20};
    // The points are optional and start out unset, so the map has to be created before it is
    // written to.
    reward.FriendshipPoint.emplace();
    (*reward.FriendshipPoint)[FactionType::TheFirm] = 5;
    (*reward.FriendshipPoint)[FactionType::Lama] = 0;
    const std::string text = FactionSystem::MissionRewardToString(reward);
    // Lama's 0 points are left out, and so is money, which the reward does not set. The parts that
    // remain are joined by two spaces.
    EXPECT_EQ(text, "[icon=faction_amity] 5  [icon=icon_exp] 20");
}

} // namespace
} // namespace Tarvish::Testing

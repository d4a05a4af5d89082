/*
 * Exercises the client's side of the map against a scripted server: the home point, region
 * lookups, travel, points of interest, warps, warp accelerators and the biome bytes fetched over
 * HTTP. A test usually pushes a record or calls the map system, and then checks the events heard,
 * the state kept or the next request sent. Push also delivers, so the effect of a record can be
 * read on the next line. Some tests touch state that outlives them, such as the current region or
 * shared events, and put it back before they end.
 */
#include "logic/map/MapSystem.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/map/Travel.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::System::PointOfInterest;
using testing::ElementsAre;

class Map : public GameSession {
protected:
    MapSystem& System() { return *MapSystem::Instance(); }

    static Messages::PointOfInterest Poi(Point2 tile, PointOfInterest type, bool explored) {
        return {.Tile = tile, .Type = type, .IsExplored = explored};
    }

    void Push(Messages::RecordView record) {
        Server->Push(record);
        Server->Deliver();
    }
};

TEST_F(Map, EveryPointsRecordWithAHomeAssignsIt) {
    LogIn();
    // Both events write to one list, so the test sees their order as well as their number.
    std::vector<std::string> heard;
    System().PointsUpdated.Add(this, [&] { heard.push_back("points"); });
    System().HomeAssigned.Add(this, [&] { heard.push_back("home"); });
    Messages::Points points;
    // Without a home only the points are announced. The same home pushed twice afterwards is
    // announced both times, after the points.
    Push(points);
    points.HomePoint = Messages::EntityTile{.Region = {.Id = "r1"}, .Tile = {3, 4}};
    Push(points);
    Push(points);
    EXPECT_THAT(heard, ElementsAre("points", "points", "home", "points", "home"));
    EXPECT_EQ(System().Points.HomePoint->Tile, Point2(3, 4));
}

TEST_F(Map, IslandsAreAskedForOnceAndOnlyAnswersAreKept) {
    LogIn(ClusterMode::Online);
    std::vector<std::string> names;
    const Callback<void(const Messages::Region&)> hear{
        this, [&](const Messages::Region& region) { names.push_back(region.Id + ":" + region.Name); }};
    System().GetRegion("r7", hear);
    // The first request is still open, so this caller joins it. One failing answer then reaches
    // both, each time as an empty region, which the handler writes as ":".
    System().GetRegion("r7", hear);
    Server->Reply(Server->Expect<Messages::GetRegion>(), Messages::Error{"Region", "gone"});
    EXPECT_THAT(names, ElementsAre(":", ":"));

    // A failure is not kept: the next caller asks again, and the answer is kept.
    System().GetRegion("r7", hear);
    const auto asked = Server->Expect<Messages::GetRegion>();
    EXPECT_EQ(asked.RegionId, "r7");
    Server->Reply(asked, Messages::Region{.Id = "r7", .Name = "Lumen"});
    System().GetRegion("r7", hear);
    // The last lookup was answered from what is kept. Delivering once more would bring out a
    // needless request for the check below.
    Server->Deliver();
    EXPECT_THAT(names, ElementsAre(":", ":", "r7:Lumen", "r7:Lumen"));
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetRegion")));
}

TEST_F(Map, AnIslandThatNeverComesIsAnsweredEmptyAndAskedAgain) {
    LogIn(ClusterMode::Online);
    int answers = 0;
    // Only an answer with an empty id is counted, so a region that did arrive would leave the
    // count at 0.
    System().GetRegion("r9", {this, [&](const Messages::Region& region) { answers += region.Id.empty(); }});
    // Takes the request and leaves it without a reply, so that the connection's own time limit has
    // to end it.
    Server->Expect<Messages::GetRegion>();
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(answers, 1);
    // A lookup that timed out is not remembered, so this call goes to the server again. Its
    // callback is empty because only the request matters here.
    System().GetRegion("r9", {});
    EXPECT_EQ(Server->Expect<Messages::GetRegion>().RegionId, "r9");
}

TEST_F(Map, TheTripToAStableIslandWaitsTwoSecondsForWhoeverTellsOfIt) {
    using Shared::Region::Role;
    LogIn(ClusterMode::Online);
    System().TravelToStableRegion("r5", Role::Rural);
    EXPECT_EQ(Server->Expect<Messages::TravelToStableRegion>().RegionId, "r5") << "nobody listens: at once";

    std::vector<Role> told;
    System().TriedTravelToStableRegion.Add(this, [&](Role role) { told.push_back(role); });
    // With a listener the event comes at once and the request two seconds later: it is missing
    // after 1.5 seconds and there after 2.5.
    System().TravelToStableRegion("r6", Role::Outpost);
    EXPECT_THAT(told, ElementsAre(Role::Outpost));
    RunFor(1.5);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("TravelToStableRegion")));
    RunFor(1);
    EXPECT_EQ(Server->Expect<Messages::TravelToStableRegion>().RegionId, "r6");
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    System().TriedTravelToStableRegion.RemoveAll(this);
}

TEST_F(Map, OnlyARiskyIslandsMapCanBeBoughtAndOnlyUntilItIsOpen) {
    using Shared::Region::Role;
    LogIn(ClusterMode::Online);
    // The region is shared by the whole program, so the original is kept here and put back at the
    // end.
    const auto island = GameManager::Region;
    for (const Role role : {Role::Sandbox, Role::Rural, Role::Outpost, Role::Urban, Role::Personal}) {
        GameManager::Region = std::make_shared<Region>(role);
        EXPECT_FALSE(System().CanPurchaseMap()) << EnumName(role);
    }
    GameManager::Region = std::make_shared<Region>(Role::Risky);
    EXPECT_TRUE(System().CanPurchaseMap());
    // The island is still risky, so the opened map alone is what turns the answer to false.
    Push(Messages::ExploredPOIs{.IsOpenedMap = true});
    EXPECT_FALSE(System().CanPurchaseMap()) << "already open";
    GameManager::Region = island;
}

TEST_F(Map, EnteringABattleForgetsTheNearbyPoint) {
    LogIn();
    int cleared = 0;
    // Counts only updates that carry no point. Entering the battle gives one, and leaving it must
    // not give another.
    System().NearbyPOIUpdated().Add(this, [&](const auto& nearby) { cleared += !nearby.has_value(); });
    CombatSystem::Instance()->SetCombatMode(true);
    EXPECT_EQ(cleared, 1);
    CombatSystem::Instance()->SetCombatMode(false);
    EXPECT_EQ(cleared, 1);
}

TEST_F(Map, TheFirstListAfterReadyIsQuietAndLaterOnesTellWhatIsNew) {
    LogIn();
    std::vector<Point2> found;
    System().ExploredPOI.Add(this, [&](PointOfInterest, Point2 tile) { found.push_back(tile); });
    Messages::ExploredPOIs list{.POIs = {Poi({1, 1}, PointOfInterest::Warphole, true),
                                         Poi({2, 2}, PointOfInterest::Port, true),
                                         Poi({3, 3}, PointOfInterest::Crater, false)}};
    // The first list is only the base for later comparisons, so its two explored points are not
    // announced.
    Push(list);
    EXPECT_TRUE(found.empty());
    // The second list differs in two ways: (3, 3) changes to explored and (4, 4) is new and
    // explored. The other two were explored before and stay quiet.
    list.POIs[2].IsExplored = true;
    list.POIs.push_back(Poi({4, 4}, PointOfInterest::Rift, true));
    Push(list);
    EXPECT_THAT(found, ElementsAre(Point2(3, 3), Point2(4, 4)));
    // The warphole came in both lists and still counts as one, so a list replaces the one before
    // it and is not added to it.
    EXPECT_EQ(System().GetPOICount(PointOfInterest::Warphole), 1);
    EXPECT_EQ(System().GetPOICount(PointOfInterest::Rift), 1);
}

TEST_F(Map, TheStartTextNamesTheIslandAndThePlace) {
    LogIn();
    using To = MapSystem::WarpTo;
    const Messages::Region island{.Id = "r1", .Role = Shared::Region::Role::Rural, .Name = "Lumen"};
    EXPECT_EQ(MapSystem::GetWarpMsg({}, To::Warp), "");
    // The expected text goes through the same translation calls, so the check does not depend on
    // the language in use. The region is empty here and is not needed for the camp.
    EXPECT_EQ(MapSystem::GetWarpMsg({}, To::Camp), L10N::T::_("{0:으로} 워프합니다.", L10N::T::_("캠프")));
    const std::string home = MapSystem::GetWarpMsg(island, To::Home);
    EXPECT_THAT(home, testing::HasSubstr("Lumen"));
    EXPECT_THAT(home, testing::HasSubstr(L10N::T::_("집")));
    EXPECT_THAT(MapSystem::GetWarpMsg(island, To::WarpBack), testing::Not(testing::HasSubstr(L10N::T::_("집"))));
}

TEST_F(Map, AWarpWaitsForTheServersTimerAndAnyOtherReplyEndsIt) {
    LogIn();
    System().Warp({12, 34});
    // The timer exists and runs before the server has answered, and a Timer reply lets it run on.
    // Were it missing, the lines below would dereference null, hence the ASSERT.
    ASSERT_TRUE(System().WarpTimer);
    const auto warp = Server->Expect<Messages::Warp>();
    EXPECT_EQ(warp.Tile, Point2(12, 34));
    EXPECT_FALSE(System().WarpTimer->GetTimer()->IsStop);
    Server->Reply(warp, Messages::Timer{.Duration = 3});
    EXPECT_FALSE(System().WarpTimer->GetTimer()->IsStop);

    System().Warp({1, 2});
    // The reply to this second warp is not a timer, so the countdown begun by the call must stop
    // and not run on for a warp that will not come.
    Server->Reply(Server->Expect<Messages::Warp>(), Messages::Error{"Warp", "no"});
    EXPECT_TRUE(System().WarpTimer->GetTimer()->IsStop);
}

TEST_F(Map, WarpMatterIsCountedUntilItsLimitIsRefreshed) {
    LogIn();
    const double later = Connections::Frontend().GetPredictedServerTime() + 1000;
    // Pushes how much of a limit of 5 was acquired and when that count lapses, and returns what
    // may still be acquired together with the limit.
    const auto acquisition = [&](int acquired, double refreshAt) {
        Push(Messages::WarpAcceleratorAcquisition{{{acquired, 5}, refreshAt}});
        return WarpAcceleratorSystem::Instance()->GetWarpMatterAcquisition();
    };
    // 3 of 5 acquired leaves 2, and 7 of 5 leaves 0 and not -2. In the last case the refresh time
    // is long past, so the 3 no longer count and all 5 are free again.
    EXPECT_EQ(acquisition(3, later), std::make_pair(2, 5));
    EXPECT_EQ(acquisition(7, later), std::make_pair(0, 5));
    EXPECT_EQ(acquisition(3, 1), std::make_pair(5, 5));
}

TEST_F(Map, ThePlayersRunningAcceleratorWinsOverTheFirst) {
    LogIn();
    using Status = Shared::Accelerator::AcceleratorStatus;
    // Makes an accelerator with one participant, who is either the local player or somebody else.
    const auto info = [](std::string id, Status status, bool mine) {
        return Messages::WarpAcceleratorInfo{
            .EntityId = std::move(id),
            .Warpaccelerator = {.Status = status,
                                .Participants = std::vector<std::string>{mine ? GameManager::PlayerId : "other"}}};
    };
    // Pushes the list as the region's accelerators and returns the id of the one taken as the
    // player's, or "none".
    const auto mine = [&](std::vector<Messages::WarpAcceleratorInfo> list) {
        Push(Messages::WarpAcceleratorsInRegion{std::move(list)});
        const auto found = WarpAcceleratorSystem::Instance()->GetMyWarpAcceleratorInfo();
        return found ? found->EntityId : "none";
    };
    // B wins although A comes before it, because B is the one in progress. Without B the first of
    // the player's own is taken, and one with only another participant is not.
    EXPECT_EQ(mine({info("A", Status::End, true), info("B", Status::Processing, true), info("C", Status::End, true)}),
              "B");
    EXPECT_EQ(mine({info("A", Status::End, true), info("C", Status::End, true)}), "A");
    EXPECT_EQ(mine({info("A", Status::Waiting, false)}), "none");
}

// A reward names no accelerator: it is for one that has ended with the player among its crew, the one where the player
// collected it when that is one of them, else the last of them.
TEST_F(Map, AnAcceleratorsRewardIsForAnEndedOneThePlayerTookPartIn) {
    LogIn();
    using Status = Shared::Accelerator::AcceleratorStatus;
    const auto info = [](std::string id, Point2 tile, Status status, bool mine) {
        return Messages::WarpAcceleratorInfo{
            .EntityId = std::move(id),
            .Tile = tile,
            .Warpaccelerator = {.Status = status,
                                .Participants = std::vector<std::string>{mine ? GameManager::PlayerId : "other"}}};
    };
    // Only "first" and "last" are both ended and the player's. "running" has not ended and
    // "theirs" has another crew, so asking at their tiles falls back to "last".
    Push(Messages::WarpAcceleratorsInRegion{
        std::vector{info("running", {1, 1}, Status::Processing, true), info("first", {2, 2}, Status::End, true),
                    info("theirs", {3, 3}, Status::End, false), info("last", {4, 4}, Status::End, true)}});
    const auto rewarded = [](std::optional<Point2> tile) {
        const auto found = WarpAcceleratorSystem::Instance()->GetRewardedWarpAcceleratorInfo(tile);
        return found ? found->EntityId : "none";
    };
    EXPECT_EQ(rewarded(Point2{2, 2}), "first");
    EXPECT_EQ(rewarded(std::nullopt), "last");
    EXPECT_EQ(rewarded(Point2{1, 1}), "last");
    EXPECT_EQ(rewarded(Point2{3, 3}), "last");
    // The new list replaces the four above, so no ended accelerator is left and there is nothing
    // to fall back to.
    Push(Messages::WarpAcceleratorsInRegion{std::vector{info("running", {1, 1}, Status::Processing, true)}});
    EXPECT_EQ(rewarded(Point2{1, 1}), "none");
}

TEST_F(Map, AWholeBiomeMapOfAnyOtherLengthThanTheIslandsCannotBeReadAndFails) {
    LogIn();
    std::vector<std::string> unread;
    // The gateway's address is cut off, so that the entry can be compared with the bare path, such
    // as "GET /terrains/1/whole_biomes".
    Http::CouldNotReadAnswer.Add(this, [&](const std::string& method, const std::string& url) {
        unread.push_back(Concat(method, " ", url.substr(GameManager::GatewayUrl.size())));
    });
    // The island is 4 tiles wide, so its map has 4 * 4 = 16 bytes. One byte fewer, one more and an
    // empty body must all fail.
    const struct {
        std::string Body;
        bool Read;
    } answers[] = {
        {std::string(16, '\3'), true}, {std::string(15, '\3'), false}, {std::string(17, '\3'), false}, {"", false}};
    // Each on an island of its own, so that no answer comes from the cache.
    int island = 0;
    for (const auto& [body, read] : answers) {
        unread.clear();
        const std::string terrain = std::to_string(++island);
        const std::string path = Concat("/terrains/", terrain, "/whole_biomes");
        Gateway.Answer(path, body);
        std::optional<std::string> got;
        bool failed = false;
        // The callbacks write to locals of this round, so the wait below has to see one of them
        // called before the round ends.
        MapSystem::RequestBiomes(terrain, 4, {Forever(), [&](const std::string& bytes) { got = bytes; }},
                                 {Forever(), [&] { failed = true; }});
        ASSERT_TRUE(RunUntil([&] { return got || failed; }, 0.05)) << body.size();
        EXPECT_EQ(got.has_value(), read) << body.size();
        // A body of the wrong length is reported exactly once with its method and address, and a
        // good one is not reported at all.
        EXPECT_EQ(unread, read ? std::vector<std::string>{} : std::vector<std::string>{"GET " + path}) << body.size();
    }
    // The handler captures the local list by reference and the event is shared, so the handler
    // must not outlive this test.
    Http::CouldNotReadAnswer.RemoveAll(this);
}

} // namespace
} // namespace Tarvish::Testing

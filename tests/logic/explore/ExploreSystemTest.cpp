/*
 * Plays the server towards ExploreSystem: routes are pushed, the requests they cause are expected
 * and answered, and the resulting state is read back. Routes name islands and archipelagos by id,
 * and the system asks for the details it lacks before it raises RoutesUpdated. The fixture loads a
 * small set of region templates, which decide whether an urban route's island is asked about and
 * which level and biome a recent visit counts for. The last tests cover the conditions of
 * archipelago routes and the delayed travel request.
 */
#include "logic/explore/ExploreSystem.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "data/islands/RegionTemplates.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Port.h"
#include "logic/explore/Region.h"
#include "net/messages/map/Regions.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Region::Biome;
using Shared::Region::Role;
using testing::ElementsAre;

// A price of 0 leaves Price unset, so such a route counts as one without a price, not as one that
// costs nothing in TStone.
Messages::Route To(std::string id, int price = 0) {
    Messages::Route route{.RegionId = std::move(id)};
    if (price > 0) route.Price = Money{price, Shared::Economy::Currency::TStone};
    return route;
}

// Logging in is left to each test, because some need the online mode and one replaces the
// templates first.
class Explore : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // The order inside biome_effects matters: dune50b lists grassland before desert, and
        // sand50 lists a beach before desert. The recent visits below depend on which biome is
        // found first.
        WriteContent("offline/assets/region_templates.json", R"({
            "town": {"active": true, "level": 40, "role": 6, "biome_effects": {"grassland": []}},
            "dune50": {"active": true, "level": 50, "role": 4, "biome_effects": {"desert": []}},
            "dune50b": {"active": true, "level": 50, "role": 4, "biome_effects": {"grassland": [], "desert": []}},
            "sand50": {"active": true, "level": 50, "role": 4, "biome_effects": {"sand_beach": [], "desert": []}}})");
        // Cleared before loading so that Load reads the file just written, and cleared again
        // afterwards so that these templates do not stay on for a later Load.
        Yaml::Util::Loader::Cached = false;
        Yaml::Util::Loader::Load();
        Yaml::Util::Loader::Cached = false;
    }

    ExploreSystem& System() { return *ExploreSystem::Instance(); }

    // Delivers at once, so the effects of the record can be checked on the next line.
    void Push(Messages::RecordView record) {
        Server->Push(record);
        Server->Deliver();
    }
};

TEST_F(Explore, UrbanRoutesAreKeptOnceEachAndAnUnknownTemplateStillOpensTheTowns) {
    LogIn(ClusterMode::Online);
    Messages::Routes routes;
    routes._Routes[Role::Urban]["town"] = {To("t1", 100), To("t2")};
    // The first route repeats t1 at 100 from the town list and is dropped. The second has the same
    // id at 200 and is kept as a route of its own, which gives three in all.
    routes._Routes[Role::Urban]["no-such-template"] = {To("t1", 100), To("t1", 200)};
    Push(routes);
    EXPECT_TRUE(ExploreSystem::ReadyToUrbanExplore);
    ASSERT_TRUE(System().GetUrbanRoutes());
    std::vector<std::string> ids;
    const auto urban = System().GetUrbanRoutes();
    for (const auto& route : *urban) ids.push_back(route.RegionId);
    EXPECT_THAT(ids, ElementsAre("t1", "t2", "t1")) << "the same island at another price stays";
    // Only the routes of known templates are asked about.
    EXPECT_EQ(Server->Expect<Messages::GetRegion>().RegionId, "t1");
    EXPECT_EQ(Server->Expect<Messages::GetRegion>().RegionId, "t2");
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetRegion")));
}

TEST_F(Explore, RoutesOfAnArchipelagoLeaveOnlyTheArchipelagoRoutes) {
    LogIn();
    Messages::Routes routes;
    routes._Routes[Role::Urban]["town"] = {To("t1")};
    Push(routes);
    // The urban routes pushed just before are cleared by this answer, although it brings no
    // archipelago to put in their place.
    Push(Messages::RoutesOfArchipelago{});
    EXPECT_TRUE(System().HasRoutes()) << "an empty list of archipelagos is still an answer";
    EXPECT_FALSE(System().GetUrbanRoutes());
    EXPECT_FALSE(ExploreSystem::ReadyToUrbanExplore);
}

TEST_F(Explore, IslandsAndArchipelagosComeBeforeTheRoutesAreAnnounced) {
    LogIn(ClusterMode::Online);
    int updates = 0;
    System().RoutesUpdated.Add(this, [&] { ++updates; });
    Messages::RoutesOfArchipelago routes;
    // a1 carries a list of islands, while a2 leaves IncludedRoutes unset.
    routes.ArchipelagoRoutes = {
        {.Level = 50, .Biome = Biome::Desert, .ArchipelagoId = "a1", .IncludedRoutes = std::vector{To("r1")}},
        {.Level = 50, .Biome = Biome::Desert, .ArchipelagoId = "a2"}};
    Push(routes);
    const auto asked = Server->Expect<Messages::GetArchipelago>();
    EXPECT_EQ(asked.ArchipelagoId, "a1") << "an archipelago without islands is not asked about";
    EXPECT_EQ(updates, 0);
    Server->Reply(asked, Messages::Archipelago{.Id = "a1", .IncludedRegions = {{.Id = "r1", .Progess = 40}}});
    // The archipelago alone is not enough. The update is raised once the island r1 is known as
    // well, so a listener can read both straight away.
    Server->Reply(Server->Expect<Messages::GetRegion>(),
                  Messages::Region{.Id = "r1", .TemplateId = "dune50", .Role = Role::Risky, .Name = "Dune"});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(System().GetArchipelago("a1").IncludedRegions.at(0).Progess, 40);
    EXPECT_EQ(System().GetRegion("r1")->Name, "Dune");
    // An unknown id gives the shared placeholder region, not null.
    EXPECT_EQ(System().GetRegion("r9"), Region::UnknownRegion());
    // a2 was not asked about, yet it still counts among the routes of its level and biome.
    EXPECT_EQ(System().GetArchipelagoRoutes(50, Biome::Desert).size(), 2u);
    EXPECT_TRUE(System().GetArchipelagoRoutes(50, Biome::Grassland).empty());
}

TEST_F(Explore, AFailedArchipelagoIsNotKeptAndIsAskedForAgain) {
    LogIn();
    Messages::RoutesOfArchipelago routes;
    // The island list is present but empty, which is enough for the archipelago to be asked about.
    // A route that leaves the list unset is skipped.
    routes.ArchipelagoRoutes = {{.Level = 50, .ArchipelagoId = "a1", .IncludedRoutes = std::vector<Messages::Route>{}}};
    Push(routes);
    Server->Reply(Server->Expect<Messages::GetArchipelago>(), Messages::Error{"Archipelago", "gone"});
    // The refusal leaves nothing behind, and a lookup answers with a record whose Id is empty.
    // That is what lets the same routes ask again below.
    EXPECT_TRUE(System().GetArchipelago("a1").Id.empty());
    Push(routes);
    const auto again = Server->Expect<Messages::GetArchipelago>();
    EXPECT_EQ(again.ArchipelagoId, "a1");
    Server->Reply(again, Messages::Archipelago{.Id = "a1"});
    EXPECT_EQ(System().GetArchipelago("a1").Id, "a1");
    // Kept now: the next routes name it without a request.
    Push(routes);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetArchipelago")));
}

TEST_F(Explore, AnArchipelagoThatNeverComesIsAnsweredEmpty) {
    LogIn();
    int answers = 0;
    System().RequestArchipelago(
        "a7", {this, [&](const Messages::Archipelago& archipelago) { answers += archipelago.Id.empty(); }});
    Server->Expect<Messages::GetArchipelago>();
    // One second past the time allowed for a reply, so the request has run out and its caller has
    // been answered.
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_EQ(answers, 1);
    System().RequestArchipelago("a7", {});
    EXPECT_EQ(Server->Expect<Messages::GetArchipelago>().ArchipelagoId, "a7");
}

TEST_F(Explore, RecentlyVisitedKeepsOneTemplateOfEachLevelAndBiomeLatestFirst) {
    LogIn();
    System().AddRecentlyVisit(*Yaml::RegionTemplateDict::Get("town"));
    System().AddRecentlyVisit(*Yaml::RegionTemplateDict::Get("dune50"));
    // Another level-50 desert island: its major biome is the first land biome that is not a beach.
    System().AddRecentlyVisit(*Yaml::RegionTemplateDict::Get("sand50"));
    EXPECT_THAT(*System().RecentlyVisits(), ElementsAre("sand50", "town"));
    // The list is saved with each player's own preferences as a JSON array, in the same order.
    EXPECT_EQ(Preferences::GetString(ExploreSystem::RecentlyVisitKey, "", Preferences::Level::Player),
              R"(["sand50","town"])");
    // With grassland first, dune50b is a level-50 grassland island, so it shares no pair with
    // sand50 and nothing is replaced.
    System().AddRecentlyVisit(*Yaml::RegionTemplateDict::Get("dune50b"));
    EXPECT_THAT(*System().RecentlyVisits(), ElementsAre("dune50b", "sand50", "town")) << "grassland comes first there";
}

TEST_F(Explore, TheEleventhTemplatePushesOutTheOldest) {
    // Eleven levels of one biome make eleven different pairs, so no visit replaces another and
    // only the limit on the list can drop one.
    std::string many = "{";
    for (int level = 1; level <= 11; ++level)
        many += Concat(level > 1 ? "," : "", "\"t", level, "\": {\"level\": ", level,
                       ", \"biome_effects\": {\"desert\": []}}");
    WriteContent("offline/assets/region_templates.json", many + "}");
    Yaml::Util::Loader::Cached = false;
    Yaml::Util::Loader::Load();
    Yaml::Util::Loader::Cached = false;
    LogIn();
    for (int level = 1; level <= 11; ++level)
        System().AddRecentlyVisit(*Yaml::RegionTemplateDict::Get(Concat("t", level)));
    ASSERT_EQ(System().RecentlyVisits()->size(), ExploreSystem::MaxRecentlyVisits);
    EXPECT_EQ(System().RecentlyVisits()->front(), "t11");
    // t1 was visited first and is gone, which leaves the ten from t11 back to t2.
    EXPECT_EQ(System().RecentlyVisits()->back(), "t2");
}

TEST_F(Explore, TheConditionsOfAnArchipelagoRoute) {
    LogIn();
    using namespace ArchipelagoRouteExtension;
    Messages::ArchipelagoRoute first{.Level = 50, .Biome = Biome::Desert, .UnstableFactor = 1};
    EXPECT_TRUE(IsClearedUnstableFactorSatisfied(first)) << "nothing cleared is enough for the first factor";
    EXPECT_FALSE(IsPioneerGradeSatisfied(first)) << "before any pioneer grade the access level is 0";
    Messages::ArchipelagoRoute second = first;
    second.UnstableFactor = 3;
    // Factors are cleared per level and biome. With 2 cleared for level-50 desert, factor 3 is
    // open and factor 4 is not: a route may be one step ahead.
    Push(Messages::ClearedUnstableFactors{._ClearedUnstableFactors = {{{50, Biome::Desert}, 2}}});
    EXPECT_TRUE(IsClearedUnstableFactorSatisfied(second));
    second.UnstableFactor = 4;
    EXPECT_FALSE(IsClearedUnstableFactorSatisfied(second));
    Push(Messages::PioneerGradeInfo{.CurrentAccessLevel = 4});
    EXPECT_TRUE(IsPioneerGradeSatisfied(second));

    // Factor 9 is far beyond the cleared 2, so the route passes only because an epic route leaves
    // that condition out.
    Messages::ArchipelagoRoute epic{
        .Level = 50, .UnstableFactor = 9, .PrerequisiteQuest = std::pair{"q", true}, .IsEpic = true};
    EXPECT_TRUE(IsAllConditionSatisfied(epic)) << "an epic route asks only for its quest";
    epic.PrerequisiteQuest->second = false;
    EXPECT_FALSE(IsAllConditionSatisfied(epic));
}

TEST_F(Explore, TravelWaitsItsDelayAndTakesThePartiersRoute) {
    LogIn();
    const Port port{.Id = "harbour", .Tile = {4, 5}};
    System().TravelRegion(port, "r1", std::string("leader"), false, 2);
    // The delay is 2 s: nothing has been sent after 1 s, and after 2.5 s the request is out.
    RunFor(1);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("TravelByRegion")));
    RunFor(1.5);
    const auto travel = Server->Expect<Messages::TravelByRegion>();
    EXPECT_EQ(travel.EntityId, "harbour");
    EXPECT_EQ(travel.Tile, Point2(4, 5));
    EXPECT_EQ(travel.PartierId, "leader");
    // The flag for travel inside an archipelago selects a different message, and a delay of 0
    // sends it without any time having to pass.
    System().TravelRegion(port, "r2", std::nullopt, true, 0);
    EXPECT_EQ(Server->Expect<Messages::TravelByRegionInArchipelago>().RegionId, "r2");
}

} // namespace
} // namespace Tarvish::Testing

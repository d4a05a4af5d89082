/*
 * Checks which type and marks an ExploreAreaNode takes from the player's level, the routes and the
 * progress of the islands on them. The fixture answers requests for archipelagos and islands from
 * two containers that the tests fill, and it pushes levels and routes as the server would. A test
 * therefore fills Archipelagos and NewIslands first, then calls Sail, which waits until the routes
 * have been taken in, and then SetMarkersAndGetAreaType, which works out the type and sets the
 * marks that Shows reads.
 */
#include "data/islands/RegionTemplates.h"
#include "data/util/Loader.h"
#include "engine/templates/Templates.h"
#include "logic/explore/ExploreSystem.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Regions.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Tarvish::Testing {
namespace {

using AreaType = RoutesViewer::AreaType;
using MissionState = ExploreAreaMissionMarker::MissionState;
using Shared::Region::Role;

/// A sea area of the chart as the sailing screen makes it, over the shipped island templates, with the server
/// answering for the archipelagos and islands that the routes name.
class SeaArea : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
        StartScreens({"messagebox/"});
        // The lookup happens when the request arrives, so a test can add archipelagos after SetUp.
        // An id that is not listed gets an empty archipelago.
        Server->Answer<Messages::GetArchipelago>([this](const Messages::GetArchipelago& asked) {
            const auto found = Archipelagos.find(asked.ArchipelagoId.value_or(""));
            return found == Archipelagos.end() ? Messages::Archipelago{} : found->second;
        });
        // An island counts as new through its creation time: the server's present time for ids in
        // NewIslands, and 0 for the others. All else is the same for each island.
        Server->Answer<Messages::GetRegion>([this](const Messages::GetRegion& asked) {
            return Messages::Region{.Id = asked.RegionId,
                                    .TerrainId = "1",
                                    .TemplateId = "ri20tr_1",
                                    .Role = Role::Risky,
                                    .CreatedAt = NewIslands.contains(asked.RegionId) ? Server->Now() : 0};
        });
    }

    ExploreAreaNode& Node(const char* templateId) {
        // The type is written out in full because this method's own name hides it inside the
        // class.
        Tarvish::Node* node = Templates::Instantiate("ui/map/sailing/area_node", UIManager::GetUIRoot()->GetNode());
        auto& area = *node->Get<ExploreAreaNode>();
        area.Template = Yaml::RegionTemplateDict::Get(templateId);
        return area;
    }

    void SetLevel(int level) {
        Server->Push(Messages::Statistics{.Level = level});
        Server->Deliver();
    }

    void Sail(std::vector<Messages::ArchipelagoRoute> archipelagoRoutes) {
        bool updated = false;
        // The listener is added before the push so that the update cannot be missed. It holds a
        // reference to a local variable, so it is removed before the assertion, which may return
        // early. The wait ends after 100 steps of 0.05, or five seconds.
        ExploreSystem::Instance()->RoutesUpdated.Add(this, [&] { updated = true; });
        Server->Push(Messages::Routes{.ArchipelagoRoutes = std::move(archipelagoRoutes)});
        for (int frame = 0; frame < 100 && !updated; ++frame) RunFor(0.05);
        ExploreSystem::Instance()->RoutesUpdated.RemoveAll(this);
        ASSERT_TRUE(updated);
    }

    static Messages::ArchipelagoRoute Route(const char* id, std::vector<std::string> islands, int unstable = 1) {
        Messages::ArchipelagoRoute route{.Level = 20,
                                         .Biome = Shared::Region::Biome::TropicalForest,
                                         .UnstableFactor = unstable,
                                         .ArchipelagoId = id};
        // No islands leaves IncludedRoutes unset rather than empty, which is how a route says that
        // its islands are not known.
        if (!islands.empty()) {
            route.IncludedRoutes.emplace();
            for (std::string& island : islands) route.IncludedRoutes->push_back({.RegionId = std::move(island)});
        }
        return route;
    }

    std::map<std::string, Messages::Archipelago> Archipelagos;
    std::set<std::string> NewIslands;
};

// The mark is a path below the area's node, such as "Mission/Done", and must exist, since the
// result of Find is used at once.
bool Shows(ExploreAreaNode& area, const char* mark) {
    return area.GetNode()->Find(mark)->IsActiveSelf();
}

TEST_F(SeaArea, AnOutpostWithoutRoutesIsLockedBelowItsLevelAndUnlinkedFromIt) {
    ExploreAreaNode& mire = Node("ou25sw_1");
    // The level comes from the template, so the test follows the shipped data. The two checks
    // stand on either side of the boundary: one level below is locked, the level itself is not.
    const int opens = mire.Template->AvailableLevel;
    Sail({});
    SetLevel(opens - 1);
    EXPECT_EQ(mire.SetMarkersAndGetAreaType(), AreaType::OutpostLock);
    SetLevel(opens);
    EXPECT_EQ(mire.SetMarkersAndGetAreaType(), AreaType::OutpostUnlink);
}

// Over several archipelagos the mark that matters most wins: one under way over one not begun over one done. The walk
// through an archipelago's islands stops at its first new island, so that what lies past it is not counted.
TEST_F(SeaArea, TheMissionMarkOfAnAreaIsItsMostPressingArchipelagosAndANewIslandEndsTheCount) {
    ExploreAreaNode& tropics = Node("ri20tr_1");
    SetLevel(tropics.Template->AvailableLevel);
    Archipelagos["done"] = {.Id = "done",
                            .IncludedRegions = {{.Id = "d1", .Progess = 100}, {.Id = "d2", .Progess = 100}}};
    Archipelagos["fresh"] = {.Id = "fresh",
                             .IncludedRegions = {{.Id = "f1", .Progess = 0}, {.Id = "f2", .Progess = 100}}};
    // With f1 new, the walk ends there, and the full progress of f2 behind it must not give the
    // archipelago a mission mark.
    NewIslands = {"f1"};
    Sail({Route("done", {"d1", "d2"})});
    EXPECT_EQ(tropics.SetMarkersAndGetAreaType(), AreaType::Risky);
    EXPECT_TRUE(Shows(tropics, "Mission/Done"));
    EXPECT_FALSE(Shows(tropics, "New"));

    Sail({Route("done", {"d1", "d2"}), Route("fresh", {"f1", "f2"})});
    tropics.SetMarkersAndGetAreaType();
    EXPECT_FALSE(Shows(tropics, "Mission/Done")) << "an archipelago not begun, past its new first island";
    EXPECT_FALSE(Shows(tropics, "Mission/Going"));
    EXPECT_TRUE(Shows(tropics, "New"));

    Archipelagos["begun"] = {.Id = "begun",
                             .IncludedRegions = {{.Id = "b1", .Progess = 40}, {.Id = "b2", .Progess = 0}}};
    // Each call names the whole set of routes again. Neither island of "begun" is new, so both
    // count: 40 and 0 make it under way, which outranks the finished one.
    Sail({Route("done", {"d1", "d2"}), Route("fresh", {"f1", "f2"}), Route("begun", {"b1", "b2"})});
    tropics.SetMarkersAndGetAreaType();
    EXPECT_TRUE(Shows(tropics, "Mission/Going"));
    EXPECT_FALSE(Shows(tropics, "Mission/Done"));
}

// An area whose archipelagos name no islands is unknown whatever the player's level; one with a story island wears
// its crown, and the unstable mark gives way to it.
TEST_F(SeaArea, AnAreaOfNoKnownIslandIsUnknownAndAStoryIslandCrownsIt) {
    ExploreAreaNode& tropics = Node("ri20tr_1");
    // Level 1 stays for the whole test, so the change from unknown to locked below comes from the
    // routes alone.
    SetLevel(1);
    Messages::ArchipelagoRoute deep = Route("deep", {}, 2);
    Sail({deep});
    EXPECT_EQ(tropics.SetMarkersAndGetAreaType(), AreaType::RiskyUnknown);
    EXPECT_TRUE(Shows(tropics, "Unstable"));
    EXPECT_FALSE(Shows(tropics, "Story"));
    EXPECT_FALSE(Shows(tropics, "Mission/Done") || Shows(tropics, "Mission/Going"));

    // Sail was given a copy of the route, so the local one can be changed and sent again. Its
    // unstable factor is still 2, which shows that the story island is what takes the unstable
    // mark away.
    deep.EpicRegionId = "trench";
    Archipelagos["done"] = {.Id = "done", .IncludedRegions = {{.Id = "d1", .Progess = 100}}};
    Sail({deep, Route("done", {"d1"})});
    EXPECT_EQ(tropics.SetMarkersAndGetAreaType(), AreaType::RiskyLock) << "known now, and above the player";
    EXPECT_TRUE(Shows(tropics, "Story"));
    EXPECT_FALSE(Shows(tropics, "Unstable"));
}

} // namespace
} // namespace Tarvish::Testing

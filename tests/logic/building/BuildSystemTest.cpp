/*
 * Runs the build system against a scripted server: opening a site, putting materials in, building
 * under a timer, resting on a structure and unpacking a capsule. A site becomes open when the
 * server answers the materials request with its id; PutMaterials and Build then act on that site,
 * and materials pushed later are matched against it by id. The tests play the server, taking a
 * request with Expect and answering it with Reply, or sending unasked messages with Push.
 */
#include "logic/building/BuildSystem.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/items/ItemData.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/Timer.h"
#include "logic/timers/TimerSystem.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Capsules.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

class Sites : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Site = Node::Create("Site")->Add<Artifact>();
        Site->EntityId = "site-1";
        Site->WorldTile = {30, 31};
        Site->BlueprintId = "tent";
        // PlayerId is read after LogIn has run, so the founder is the logged-in player.
        Site->FounderId = GameManager::PlayerId;
    }

    BuildSystem& System() { return *BuildSystem::Instance(); }
    // Judges by the timer's stop flag, so it is already true once Build has been called, before
    // the server has given a duration.
    bool Building() { return !System().BuildTimer()->GetTimer()->IsStop; }

    Artifact* Site = nullptr;
};

TEST_F(Sites, AReopenedSiteHoldsItsMaterialsAndBuildsUnderTheTimer) {
    int opened = 0;
    System().ArtifactOccupied.Add(this, [&] { ++opened; });
    System().Build();
    System().PutMaterials();
    // Nothing is sent without an open site: the first request the server hears is the site's.
    System().RequestArtifactMaterials(*Site);
    const auto asked = Server->Expect<Messages::GetArtifact>();
    EXPECT_EQ(asked.EntityId, "site-1");
    Server->Reply(asked, Messages::ArtifactMaterials{.EntityId = "site-1"});
    EXPECT_EQ(opened, 1) << "the crafting screen opens once, on the materials already in the site";
    ASSERT_EQ(System().SlotContainer().Artifact.Get(), Site);

    int put = 0;
    System().PutMaterials({this, [&] { ++put; }});
    const auto materials = Server->Expect<Messages::PutMaterialsIntoArtifact>();
    // Materials are addressed by the site's tile, whereas the build request below names its entity
    // id.
    EXPECT_EQ(materials.Tile, Point2(30, 31));
    Server->Reply(materials, Messages::OK{});
    EXPECT_EQ(put, 1);

    System().Build();
    EXPECT_TRUE(Building()) << "a guess until the server says how long";
    const auto build = Server->Expect<Messages::BuildArtifact>();
    EXPECT_EQ(build.EntityId, "site-1");
    Server->Reply(build, Messages::Timer{.Duration = 4});
    EXPECT_TRUE(Building());

    // Warned of low energy with nobody to ask, the answer is no and the timer stops.
    System().Build();
    const auto tired = Server->Expect<Messages::BuildArtifact>();
    Server->Reply(tired, Messages::EnergyWarning{});
    // Declining is an explicit message: the warning is answered with a Confirm that holds false,
    // not left without a reply.
    const auto answer = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(answer.Confirmation);
    EXPECT_FALSE(Building());
}

TEST_F(Sites, MaterialsOfAnotherSiteChangeNothing) {
    System().RequestArtifactMaterials(*Site);
    Server->Reply(Server->Expect<Messages::GetArtifact>(), Messages::ArtifactMaterials{.EntityId = "site-1"});
    int updated = 0;
    // Subscribed after the site was opened, so nothing raised by the opening is counted and the
    // two pushes start from 0.
    System().SlotContainer().SlotMaterialUpdated.Add(this, [&] { ++updated; });
    Server->Push(Messages::ArtifactMaterials{.EntityId = "elsewhere"});
    EXPECT_EQ(updated, 0);
    Server->Push(Messages::ArtifactMaterials{.EntityId = "site-1"});
    EXPECT_EQ(updated, 1);
}

// The server tells of a rest on a structure the player can see; the guide hears of the rests that were granted.
TEST_F(Sites, AGrantedRestOnAKnownStructureTellsTheGuide) {
    // Loaded before GetDefaultDisplay looks up the display of "tent" below.
    Yaml::Util::Loader::Load();
    Messages::AppearArtifact record{
        .EntityId = "tent-7", .EntityType = 6003, .IsAlive = true, .Tile = {8, 8}, .Size = {2, 2}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("tent");
    // The chained assignment keeps the record, its display and its states on one id.
    record.Display.EntityId = record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    ArtifactManager::Instance()->AddArtifact(record);
    // The structure has to be known here, or the silence expected below would say nothing about
    // the success flag and the action name.
    ASSERT_NE(ArtifactManager::Instance()->Find("tent-7"), nullptr);
    std::vector<std::string> heard;
    Logic::PlayGuide::PlayGuideSystem::Instance()->ExternalEventOccured.Add(
        this, [&](const std::string& type, const std::string&) { heard.push_back(type); });

    // Each of these three pushes misses one condition: the rest failed, the structure is unknown,
    // the action is not a rest. The guide hears of the last push, where all three hold.
    Server->Push(Messages::ArtifactResponse{.ArtifactId = "tent-7", .Action = "rest", .Success = false});
    Server->Push(Messages::ArtifactResponse{.ArtifactId = "elsewhere", .Action = "rest", .Success = true});
    Server->Push(Messages::ArtifactResponse{.ArtifactId = "tent-7", .Action = "wash", .Success = true});
    EXPECT_TRUE(heard.empty());
    Server->Push(Messages::ArtifactResponse{.ArtifactId = "tent-7", .Action = "rest", .Success = true});
    EXPECT_THAT(heard, testing::ElementsAre("rest"));
}

// A packed structure is unpacked where the grid put it, under a gauge of the capsule's own icon for as long as the
// server says; the gauge of occupying a site has nothing to do with it.
TEST_F(Sites, UnpackingACapsuleRunsItsOwnGauge) {
    const BuildSystem::GridResult place{.Tile = {12, 14}, .Size = {2, 2}, .Floor = 1};
    System().PlaceCapsulatedArtifact(place, "capsule-1", "icon_structure_tent");
    const auto request = Server->Expect<Messages::PlaceCapsulatedArtifact>();
    EXPECT_EQ(std::tuple(request.ItemId, request.Tile, request.Floor), std::tuple("capsule-1", Point2(12, 14), 1));
    EXPECT_TRUE(System().OccupyTimer()->GetTimer()->IsStop);
    Server->Reply(request, Messages::Timer{.Duration = 3});
    // The gauge is found by the player's id and the name "PlaceCapsulated" together.
    const auto timer = TimerSystem::Instance()->FindTimer(GameManager::PlayerId, "PlaceCapsulated");
    ASSERT_NE(timer, nullptr);
    // The 3 from the reply shows as the span from Since to Until; the tolerance leaves room for
    // rounding in the subtraction of two times.
    EXPECT_NEAR(timer->Until - timer->Since, 3, 0.01);
}

} // namespace
} // namespace Tarvish

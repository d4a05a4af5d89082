#include "logic/building/BuildSystem.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "logic/items/ItemData.h"
#include "logic/timers/PredictTimer.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Building.h"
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
        Site->FounderId = GameManager::PlayerId;
    }

    BuildSystem& System() { return *BuildSystem::Instance(); }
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
    EXPECT_GE(opened, 1);
    ASSERT_EQ(System().SlotContainer().Artifact.Get(), Site);

    int put = 0;
    System().PutMaterials({this, [&] { ++put; }});
    const auto materials = Server->Expect<Messages::PutMaterialsIntoArtifact>();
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
    const auto answer = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(answer.Confirmation);
    EXPECT_FALSE(Building());
}

TEST_F(Sites, MaterialsOfAnotherSiteChangeNothing) {
    System().RequestArtifactMaterials(*Site);
    Server->Reply(Server->Expect<Messages::GetArtifact>(), Messages::ArtifactMaterials{.EntityId = "site-1"});
    int updated = 0;
    System().SlotContainer().SlotMaterialUpdated.Add(this, [&] { ++updated; });
    Server->Push(Messages::ArtifactMaterials{.EntityId = "elsewhere"});
    EXPECT_EQ(updated, 0);
    Server->Push(Messages::ArtifactMaterials{.EntityId = "site-1"});
    EXPECT_EQ(updated, 1);
}

} // namespace
} // namespace Tarvish

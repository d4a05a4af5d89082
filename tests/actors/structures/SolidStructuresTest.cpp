// What stands on the island stops whoever walks into it: the same sweep of a body's capsule that moves the player, the
// pets and the grazing pets meets walls, pillars, fences, closed gates and furniture, and passes doorways, open gates
// and what one walks on.
#include "actors/ObjectManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/StructureRecords.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "core/scene/Collisions.h"
#include "engine/physics/Collider.h"
#include "net/Connections.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr uint16_t House = 6001, Fence = 6010, Gate = 6011, Table = 6041, SmallField = 6020;
/// Clear ground beside the entry point.
constexpr Point2 Ground{60, 72};

Vector3 Middle(Point2 tile) {
    return Terrain::Util::TilePositionToClientPosition(tile, true);
}

/// Whether a body walking from the middle of one tile to that of another is stopped on the way.
bool IsBarred(Point2 from, Point2 to) {
    PhysicsHit hit;
    return Collisions::CheckCollision(Collisions::CreateCollisionParam(Middle(from), Middle(to) - Middle(from)), false,
                                      hit);
}

class SolidStructures : public testing::Test {
protected:
    SolidStructures() {
        ObjectManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        _stage.Arrive();
        _stage.Settle();
    }

    Artifact& Receive(const Messages::AppearArtifact& record) {
        Connections::Frontend().Handle(record);
        RunFrames(10);
        return *ArtifactManager::Instance()->Find(record.EntityId);
    }

    IslandStage _stage;
};

TEST_F(SolidStructures, AHouseLetsOneInByItsDoorwayAndNowhereElse) {
    auto record = AppearFinished("house", House, Ground, {3, 2}, 1);
    record.Display.AddOns = {{1, {"door_plank", "door"}}};
    Receive(record);
    ASSERT_FALSE(IsBarred(Ground - Point2(0, 2), Ground - Point2(0, 1))) << "nothing stands outside";

    const Point2 south{0, -1};
    EXPECT_FALSE(IsBarred(Ground + Point2(1, 0) + south, Ground + Point2(1, 0))) << "through the door";
    EXPECT_TRUE(IsBarred(Ground + south, Ground)) << "a wall";
    EXPECT_TRUE(IsBarred(Ground + Point2(2, 0) + south, Ground + Point2(2, 0))) << "a wall";
    EXPECT_TRUE(IsBarred(Ground - Point2(1, 0), Ground)) << "the west wall";
    EXPECT_FALSE(IsBarred(Ground, Ground + Point2(2, 1))) << "across its floor inside";
    EXPECT_TRUE(IsBarred(Ground + Point2(1, 0), Ground + Point2(1, 0) + south * 3 + Point2(2, 0)))
        << "out through the pillar at the corner";
}

TEST_F(SolidStructures, FurnitureAndFencesStandInTheWayAndAFieldIsWalkedOver) {
    Receive(AppearFinished("table", Table, Ground));
    EXPECT_TRUE(IsBarred(Ground - Point2(1, 0), Ground + Point2(1, 0))) << "a table";

    Receive(AppearFinished("field", SmallField, Ground + Point2(0, 4)));
    EXPECT_FALSE(IsBarred(Ground + Point2(-1, 4), Ground + Point2(1, 4))) << "a field";

    Receive(AppearFinished("fence1", Fence, Ground + Point2(0, 8)));
    Receive(AppearFinished("fence2", Fence, Ground + Point2(1, 8)));
    Receive(AppearFinished("fence3", Fence, Ground + Point2(2, 8)));
    RunFrames(10);
    for (const int x : {0, 1})
        EXPECT_TRUE(IsBarred(Ground + Point2(x, 7), Ground + Point2(x, 9))) << "across the fence at " << x;
}

TEST_F(SolidStructures, AClosedGateBarsTheWayAndAnOpenOneLetsThrough) {
    // Unturned, a gate runs along z, between its posts: one crosses it along x, through its leaves.
    auto record = AppearFinished("gate", Gate, Ground);
    Receive(record);
    const Point2 before = Ground - Point2(1, 0), beyond = Ground + Point2(1, 0);
    EXPECT_TRUE(IsBarred(Ground - Point2(0, 1), Ground + Point2(0, 1))) << "its posts";

    Messages::ArtifactState state = record.States;
    for (const bool opened : {false, true, false}) {
        state.GateOpened = opened;
        Connections::Frontend().Handle(state);
        RunFrames(90);
        EXPECT_NE(IsBarred(before, beyond), opened) << (opened ? "open" : "shut");
    }
}

} // namespace
} // namespace Tarvish

/*
 * Sets one target to a tile, a plain node, a character and a null node in turn, and checks the
 * type and position that it then reports.
 */
#include "logic/interaction/TargetPosition.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Logic::Interactions::TargetPosition;

TEST(TargetPosition, FollowsWhatItWasSetToUntilThatGoes) {
    TargetPosition target;
    Vector3 position{1, 2, 3};
    EXPECT_FALSE(target.TryGet(position));
    // Failure zeroes the caller's vector, so the 1, 2, 3 put in above must be gone.
    EXPECT_EQ(position, Vector3());

    target.Set(Point2{3, 4});
    EXPECT_EQ(target.GetType(), TargetPosition::Type::Position);
    EXPECT_EQ(target.Get(), Terrain::Util::TilePositionToClientPosition(Vector2(3.5f, 4.5f))) << "the tile's centre";

    Node* stone = Node::Create("Stone");
    stone->SetPosition({40, 0, 70});
    target.Set(stone);
    EXPECT_EQ(target.GetType(), TargetPosition::Type::Object);
    EXPECT_EQ(target.Get(), Vector3(40, 0, 70));

    Node* walker = Node::Create("Walker");
    // This behaviour is what makes the node a Movable; the stone without it was an Object.
    walker->Add<PlayerBehavior>();
    target.Set(walker);
    EXPECT_EQ(target.GetType(), TargetPosition::Type::Movable);
    EXPECT_TRUE(target.TryGet(position));
    walker->DestroyNow();
    EXPECT_FALSE(target.TryGet(position)) << "a character that has gone";
    EXPECT_EQ(position, Vector3());

    // The cast says that it is the node form of Set that gets the null.
    target.Set(static_cast<Node*>(nullptr));
    EXPECT_EQ(target.GetType(), TargetPosition::Type::None);
}

} // namespace
} // namespace Tarvish

/*
 * Checks animals that the client moves by itself, without server messages. The first tests look at
 * the planned path alone: its turning arc, its timing, its size and how it is cut at a wall. The
 * others let an animal and a flock run in simulated time and check how far the one strays and that
 * the other spawns once and leaves nothing behind.
 */
#include "actors/animals/ClientAnimalActor.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/ClientAnimalGroup.h"
#include "app/assets/AssetBundleManager.h"
#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

class AmbientAnimal : public testing::Test {
protected:
    ClientAnimalActor& Actor = *Templates::Instantiate<ClientAnimalActor>("Models/Animals/Ambient/tuftling");
};

TEST(AmbientAnimalPath, ATargetBehindIsReachedByAnArcThatStraightensOut) {
    // At the default speed of 100 and 100 degrees a second.
    Node* node = Node::Create("Walker");
    node->Add<AnimalBehavior>();
    auto* walker = node->Add<ClientAnimalActor>();
    const auto path = walker->MakePath({0, 0, 0}, {0, 0, -1000}, 0, 10);
    ASSERT_GE(path.size(), 3u);
    // The first step lasts half a second, from 10 to 10.5, and 100 degrees a second over that time
    // gives 50 degrees. It covers 10 units and the next one about 21, so the walker gathers speed
    // while it turns.
    EXPECT_NEAR(std::abs(DeltaAngle(path[1].Yaw, 0)), 50, 1e-3);
    EXPECT_NEAR(glm::length(path[1].Position.ToVector2()), 10, 1e-3);
    EXPECT_NEAR(glm::distance(path[2].Position.ToVector2(), path[1].Position.ToVector2()), 21, 0.5);
    EXPECT_EQ(path[1].Time, 10.5);
    EXPECT_LT(glm::distance(path.back().Position.ToVector2(), Vector2(0, -1000)), 1);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GT(path[i].Time, path[i - 1].Time);

    EXPECT_EQ(walker->MakePath({0, 0, 0}, {80, 0, 0}, 0, 0).size(), 1u) << "too near to turn to";
    EXPECT_EQ(walker->MakePath({0, 0, 0}, {0, 0, 80}, 0, 0).size(), 2u) << "straight ahead";
    // A target this far away would need a very long path, so the number of points has a ceiling.
    EXPECT_LE(walker->MakePath({0, 0, 0}, {1e6f, 0, -1e6f}, 180, 0).size(), ClientAnimalActor::MostPathPoints);
}

TEST(AmbientAnimalPath, AWanderEndsBeforeTheWallOnItsWay) {
    Node* node = Node::Create("Walker");
    node->Add<AnimalBehavior>();
    auto* walker = node->Add<ClientAnimalActor>();
    const auto free = walker->MakePath({0, 0, 0}, {0, 0, -1000}, 0, 10);
    // StopShortOfObstacles changes the path it is given, so the untouched copy is kept to compare
    // sizes with.
    auto path = free;
    ClientAnimalActor::StopShortOfObstacles(path, 0);
    EXPECT_EQ(path.size(), free.size()) << "nothing in the way";

    Node& wall = *Node::Create("Wall");
    wall.Layer = LayerHelper::PropLayer();
    wall.SetPosition({0, 0, -500});
    auto* box = wall.Add<BoxCollider>();
    // Wide enough that the arc cannot pass around its ends; the thickness of 24 puts its near face
    // at -488.
    box->Size = {4000, 200, 24};
    box->Center.y = 100;
    // Called after both the size and the centre are set, so that the collider takes them up
    // together.
    box->ShapeChanged();
    ClientAnimalActor::StopShortOfObstacles(path, 0);
    ASSERT_FALSE(path.empty());
    EXPECT_LT(path.size(), free.size());
    // Half the wall's thickness is 12 and the margin is 20, so a point must stay on the near side
    // of -468.
    for (const auto& point : path) EXPECT_GT(point.Position.y, -500 + 12 + 20) << "short of the wall";
    EXPECT_EQ(path.front().Time, 10) << "from where it stands";
}

TEST_F(AmbientAnimal, MovesFromItsPlaceWithinAMinuteAndStaysNearHome) {
    const Vector3 home = Actor.GetNode()->Position();
    auto& body = *Actor.GetNode()->Get<AnimalBehavior>();
    float farthest = 0;
    for (int second = 0; second < 60; ++second) {
        Testing::RunFor(1);
        // Keeps the greatest distance, because the animal may be back home when the minute ends.
        farthest = std::max(farthest, glm::distance(body.CurrentPosition(), home));
    }
    EXPECT_GT(farthest, 100);
    EXPECT_LT(farthest, 2 * 350 + 100);
}

TEST(AnimalFlock, SpawnsOnceRunsItsRouteAndIsGone) {
    AssetBundleManager::Instance()->Initialize();
    auto* flock = Templates::Instantiate<ClientAnimalGroup>("Models/Animals/Herds/reedrunners");
    ASSERT_NE(flock, nullptr);
    flock->Play();
    // A second Play must not start another round of spawns; the count of five below would show it.
    flock->Play();
    ASSERT_TRUE(Testing::RunUntil([&] { return !flock->HasSpawnsLeft(); }, 0.05));
    EXPECT_EQ(flock->Animals().size(), 5u);
    ASSERT_TRUE(Testing::RunUntil([&] { return flock->Animals().empty(); }, 0.05));
    // An animal can leave the flock's list before its node is gone, so the nodes are counted some
    // seconds later.
    Testing::RunFor(5.5);
    EXPECT_TRUE(flock->GetNode()->GetAllInChildren<AnimalBehavior>(Inactive::Include).empty());
}

} // namespace
} // namespace Tarvish

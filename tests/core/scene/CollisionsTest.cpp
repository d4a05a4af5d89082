#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Collisions;

/// Twenty units thick, and long across its forward direction.
Node* AddWall(Vector3 position, float yaw, bool isTrigger = false, Node* parent = nullptr) {
    Node* wall = Node::Create("Wall", parent);
    wall->Layer = LayerHelper::PropLayer();
    wall->SetLocal(position, FromEuler({0, yaw, 0}), {2000, 600, 20});
    wall->Add<BoxCollider>()->IsTrigger = isTrigger;
    return wall;
}

TEST(Collisions, ACapsuleSlidesAlongASlantedWallAndPassesThroughTriggers) {
    const CollisionParam move = CreateCollisionParam({0, -50, 0}, {0, 0, 100});
    AddWall({0, 0, 40}, 0, true);
    EXPECT_EQ(ProcessSimpleSliding(move), Vector3(0, 0, 100));

    const Node* wall = AddWall({0, 0, 100}, 45);
    const Vector3 slide = ProcessSimpleSliding(move);
    EXPECT_NEAR(glm::length(slide), 85, 0.5);
    EXPECT_NEAR(glm::dot(slide, wall->Forward()), 0, 0.5);
    EXPECT_GT(slide.z, 0);
}

TEST(Collisions, ACapsuleStopsWhenWalledInButMayLeaveWhatItStandsIn) {
    Node* left = AddWall({0, 0, 44}, 45);
    AddWall({0, 0, 44}, -45);
    for (const float yaw : {45, -45}) AddWall({0, 0, -44}, yaw);
    EXPECT_EQ(ProcessSimpleSliding(CreateCollisionParam({}, {0, 0, 100})), Vector3());

    PhysicsHit hit;
    const CollisionParam leaving = CreateCollisionParam(left->ToWorld({0.3f, 0, 0}), left->Forward() * 5.0f);
    EXPECT_EQ(TryCapsuleCast(leaving, hit), RayCastResult::Overlapped);
    EXPECT_FALSE(CheckCollision(leaving, false, hit));
    EXPECT_TRUE(CheckCollision(leaving, true, hit));
}

TEST(Collisions, PickingFindsTheNearestTaggedAncestor) {
    Node* nearer = AddWall({0, 0, 100}, 0);
    Node* house = Node::Create("House");
    house->Tag = "Building";
    AddWall({0, 0, 300}, 0, true, house);
    EXPECT_EQ(RayCastContextAction({}, LayerHelper::InteractionMask(), "Building"), house);
    EXPECT_EQ(RayCastContextAction({}, LayerHelper::InteractionMask(), ""), nearer);
    EXPECT_EQ(RayCastContextAction({}, LayerHelper::DefaultMask(), ""), nullptr);
}

TEST(Collisions, AQueryThatFillsItsSharedBufferIsAnsweredWholeAndTheBufferGrows) {
    constexpr int Walls = 1100;
    for (int index = 0; index < Walls; ++index) AddWall({0, 0, 100.0f + index * 40.0f}, 0);
    const Ray along{{0, 100, 0}, Axis::Forward};
    EXPECT_EQ(RayCast(along, Physics::Unlimited, LayerHelper::PropMask()).size(), std::size_t{Walls});
    EXPECT_EQ(RayCast(along, Physics::Unlimited, LayerHelper::PropMask()).size(), std::size_t{Walls});
    EXPECT_EQ(OverlapSphere({0, 100, 22'000}, 23'000, LayerHelper::PropMask()).size(), std::size_t{Walls});
}

} // namespace
} // namespace Tarvish

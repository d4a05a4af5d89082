/*
 * Checks moving a capsule among box walls, and the ray and sphere queries that answer from shared
 * buffers. A move is described by CreateCollisionParam and then judged in three ways:
 * TryCapsuleCast reports the contact, CheckCollision whether the move is barred, and
 * ProcessSimpleSliding the displacement that remains. Query results are views into the buffers, so
 * ClearBuffers wipes what they show.
 */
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
    // Forward points through the wall's thin side, so a dot near zero means that no part of the
    // slide goes into the wall.
    EXPECT_NEAR(glm::dot(slide, wall->Forward()), 0, 0.5);
    EXPECT_GT(slide.z, 0);
}

TEST(Collisions, ACapsuleStopsWhenWalledInButMayLeaveWhatItStandsIn) {
    // Four slanted walls close a diamond round the origin, which leaves no direction to slide in.
    Node* left = AddWall({0, 0, 44}, 45);
    AddWall({0, 0, 44}, -45);
    for (const float yaw : {45, -45}) AddWall({0, 0, -44}, yaw);
    EXPECT_EQ(ProcessSimpleSliding(CreateCollisionParam({}, {0, 0, 100})), Vector3());

    PhysicsHit hit;
    // Starts inside the left wall and heads along its forward, the short way out.
    const CollisionParam leaving = CreateCollisionParam(left->ToWorld({0.3f, 0, 0}), left->Forward() * 5.0f);
    EXPECT_EQ(TryCapsuleCast(leaving, hit), RayCastResult::Overlapped);
    EXPECT_FALSE(CheckCollision(leaving, false, hit));
    // With the flag set, standing in a wall counts as a collision; without it the capsule may move
    // out.
    EXPECT_TRUE(CheckCollision(leaving, true, hit));
}

// Held head-on into a rock with a stone beside it, on whichever side, a capsule slides past on the other, neither
// held there nor pushed back.
TEST(Collisions, AHeadOnMoveBarredOnOneSidePassesOnTheOther) {
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        Node* ahead = AddWall({0, 0, 60}, 0);
        Node* beside = AddWall({side * 80, 0, 0}, 90);
        const Vector3 slide = ProcessSimpleSliding(CreateCollisionParam({}, {0, 0, 100}));
        EXPECT_GT(glm::length(slide), 30);
        EXPECT_LT(slide.x * side, 0) << "away from what stands beside";
        EXPECT_GE(slide.z, -0.5f) << "not pushed back";
        // One round's walls must be gone before the next, or both sides would be barred.
        ahead->DestroyNow();
        beside->DestroyNow();
    }
}

// A player pressed into one wall (a window seat against the car's side) must still meet the next.
TEST(Collisions, WhatACapsuleStandsInDoesNotLetItThroughAnythingBeyond) {
    const Node* touched = AddWall({15, 0, 0}, 90);
    const Node* across = AddWall({0, 0, 100}, 0);
    PhysicsHit hit;
    // The side wall spans x from 5 to 25, close enough to overlap a capsule at the origin, and is
    // what the cast reports.
    EXPECT_EQ(TryCapsuleCast(CreateCollisionParam({}, {0, 0, 40}), hit), RayCastResult::Overlapped);
    EXPECT_EQ(hit.Collider, touched->Get<BoxCollider>());

    struct Case {
        float Distance;
        bool IsBlocked;
    };
    // Through the wall ahead, ending in it, and stopping short of it.
    for (const auto [distance, isBlocked] : {Case{200, true}, Case{75, true}, Case{40, false}}) {
        SCOPED_TRACE(distance);
        const CollisionParam move = CreateCollisionParam({}, {0, 0, distance});
        EXPECT_EQ(CheckCollision(move, false, hit), isBlocked);
        if (isBlocked) EXPECT_EQ(hit.Collider, across->Get<BoxCollider>());
        const Vector3 made = ProcessSimpleSliding(move);
        // The far wall's near face is at z = 90, so the bound of 70 leaves 20 units for the
        // capsule itself.
        EXPECT_LE(made.z, isBlocked ? 70.0f : distance);
        if (!isBlocked) EXPECT_EQ(made, Vector3(0, 0, distance));
    }
}

TEST(Collisions, PickingFindsTheNearestTaggedAncestor) {
    Node* nearer = AddWall({0, 0, 100}, 0);
    Node* house = Node::Create("House");
    house->Tag = "Building";
    AddWall({0, 0, 300}, 0, true, house);
    // The wall at 100 is nearer but has no Building above it, so the answer comes from the one at
    // 300, climbing from its node to the house. Being a trigger does not hide that wall.
    EXPECT_EQ(RayCastContextAction({}, LayerHelper::InteractionMask(), "Building"), house);
    EXPECT_EQ(RayCastContextAction({}, LayerHelper::InteractionMask(), ""), nearer);
    // The default mask leaves out the layer the walls are on.
    EXPECT_EQ(RayCastContextAction({}, LayerHelper::DefaultMask(), ""), nullptr);
}

TEST(Collisions, AQueryThatFillsItsSharedBufferIsAnsweredWholeAndTheBufferGrows) {
    constexpr int Walls = 1100;
    for (int index = 0; index < Walls; ++index) AddWall({0, 0, 100.0f + index * 40.0f}, 0);
    const Ray along{{0, 100, 0}, Axis::Forward};
    EXPECT_EQ(RayCast(along, Physics::Unlimited, LayerHelper::PropMask()).size(), std::size_t{Walls});
    // Asked again, the grown buffer must give the same count as the query that outgrew it.
    EXPECT_EQ(RayCast(along, Physics::Unlimited, LayerHelper::PropMask()).size(), std::size_t{Walls});
    // The last wall stands at 100 + 1099 * 40 = 44,060, and the sphere reaches to 45,000.
    EXPECT_EQ(OverlapSphere({0, 100, 22'000}, 23'000, LayerHelper::PropMask()).size(), std::size_t{Walls});
}

TEST(Collisions, AResetLeavesTheSharedBuffersHoldingNoCollider) {
    for (int index = 0; index < 3; ++index) AddWall({0, 0, 100.0f + index * 40.0f}, 0);
    const std::span<const PhysicsHit> hits =
        RayCast({{0, 100, 0}, Axis::Forward}, Physics::Unlimited, LayerHelper::PropMask());
    const std::span<Collider* const> colliders = OverlapSphere({0, 100, 140}, 200, LayerHelper::PropMask());
    // Without these counts the loops below would also pass on empty views.
    ASSERT_EQ(hits.size(), 3u);
    ASSERT_EQ(colliders.size(), 3u);
    ClearBuffers();
    // The buffers keep their room, so the views still look into them.
    for (const PhysicsHit& hit : hits) EXPECT_EQ(hit.Collider, nullptr);
    for (const Collider* collider : colliders) EXPECT_EQ(collider, nullptr);
}

} // namespace
} // namespace Tarvish

/*
 * Checks ray, capsule and overlap queries and the trigger events on colliders that hang on nodes.
 * The queries are asked directly after a node moves or a collider is switched, with no frame
 * between, so they must bring themselves up to date. Trigger events come only as frames run. The
 * scenes lie around Far, where neighbouring floats are about 0.004 apart, so distances are
 * compared with a tolerance.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "support/engine/Allocations.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

/// Far from the origin, as on a large island, where floats are coarse.
constexpr Vector3 Far{40000, 0, 40000};

// The size comes from the node's scale. The wall is 20 deep, so its faces lie 10 before and behind
// the position: a ray from Far meets a wall at 900 after 890.
BoxCollider* MakeWall(Vector3 position, float yaw = 0) {
    Node* node = Node::Create("wall");
    node->SetLocal(Far + position, FromEuler({0, yaw, 0}), {400, 400, 20});
    return node->Add<BoxCollider>();
}

// The two points are the centres of the round ends, so with a radius of 20 the capsule reaches
// from the feet up to 180.
Capsule PersonAt(Vector3 feet) {
    return {Far + feet + Vector3(0, 20, 0), Far + feet + Vector3(0, 160, 0), 20};
}

TEST(Physics, ARayFindsCollidersNearestFirstByLayerAndFollowsTheirNodes) {
    auto* farWall = MakeWall({0, 0, 900});
    auto* ball = Node::Create("ball")->Add<SphereCollider>();
    ball->Radius = 50;
    ball->GetNode()->SetPosition(Far + Vector3(0, 0, 300));
    ball->GetNode()->Layer = 1;

    const auto hits = Physics::CastRay({Far, Axis::Forward});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].Distance, 250, 0.1);
    EXPECT_NEAR(hits[1].Distance, 890, 0.1);
    EXPECT_NEAR(hits[1].Normal.z, -1, 0.01);
    EXPECT_EQ(Physics::CastRay({Far, Axis::Forward}, 2000, LayerMask::Of(0)).at(0).Collider, farWall);
    // A ray that starts inside a collider does not report it, which leaves only the wall.
    EXPECT_EQ(Physics::CastRay({ball->GetNode()->Position(), Axis::Forward}).size(), 1u);

    // At 51 to the side a ball of radius 50 is missed by the ray, but a sphere of radius 2 on the
    // ray's line still touches it, as 51 is less than 52.
    ball->GetNode()->SetPosition(Far + Vector3(51, 0, 300));
    farWall->SetEnabled(false);
    EXPECT_TRUE(Physics::CastRay({Far, Axis::Forward}).empty());
    EXPECT_THAT(Physics::OverlapSphere(Far + Vector3(0, 0, 300), 2), testing::ElementsAre(ball));
}

TEST(Physics, CollidersTakenAwayInAnyOrderLeaveTheOthersAndMayComeBack) {
    std::vector<BoxCollider*> walls;
    for (int index = 0; index < 6; ++index) walls.push_back(MakeWall({0, 0, 100.0f + 100 * index}));
    // Takes one from the middle, the first and the last. The first then comes back, and must again
    // be listed by its distance and not by when it was added.
    for (const int index : {3, 0, 5}) walls[index]->SetEnabled(false);
    walls[0]->SetEnabled(true);
    std::vector<Collider*> found;
    for (const PhysicsHit& hit : Physics::CastRay({Far, Axis::Forward}, 2000)) found.push_back(hit.Collider);
    EXPECT_THAT(found, testing::ElementsAre(walls[0], walls[1], walls[2], walls[4]));
}

TEST(Physics, TheBufferedQueriesFindEveryColliderUpToTheBufferAndAllocateNothing) {
    std::vector<Collider*> walls;
    for (int step = 1; step <= 5; ++step) walls.push_back(MakeWall({0, 0, 300.0f * step}));
    walls[2]->GetNode()->Layer = 1;
    std::array<PhysicsHit, 8> hits;
    std::array<Collider*, 8> near;
    // Warms the broad phase's stacks and the list of candidates for an overlap.
    Physics::CastRay({Far, Axis::Forward}, 1e5f, {}, hits);
    Physics::OverlapSphere(Far + Vector3(0, 0, 450), 160, {}, near);

    // Counts from here on, so the walls and the warming calls have to come before it.
    const Testing::AllocationWatch watch;
    const auto count = Physics::CastRay({Far, Axis::Forward}, Physics::Unlimited, {}, hits);
    // Writes behind the first results, which are still needed below. Five of the eight places are
    // used, leaving three.
    const auto layered = Physics::CastRay({Far, Axis::Forward}, 1000, LayerMask::Of(0), std::span(hits).subspan(count));
    // The sphere spans 290 to 610 and so touches the walls at 300 and 600 but not the one at 900.
    const auto overlapping = Physics::OverlapSphere(Far + Vector3(0, 0, 450), 160, {}, near);
    if (Testing::AllocationWatch::IsPossible()) EXPECT_EQ(watch.Count(), 0u);

    ASSERT_EQ(count, 5u);
    std::vector<float> distances;
    for (const auto& hit : std::span(hits).first(count)) distances.push_back(hit.Distance);
    // The test sorts the distances itself and so does not rely on an order in the buffer.
    std::ranges::sort(distances);
    EXPECT_NEAR(distances[0], 290, 0.5);
    EXPECT_NEAR(distances[4], 1490, 0.5);
    EXPECT_NEAR(hits[0].Normal.z, -1, 0.01);
    EXPECT_EQ(layered, 2u); // The walls at 300 and 600; the one at 900 is on another layer and beyond the reach.
    EXPECT_THAT(std::span(near).first(overlapping), testing::UnorderedElementsAre(walls[0], walls[1]));

    std::array<PhysicsHit, 2> few;
    // A full buffer ends the count: 2 comes back although five walls are in the way.
    EXPECT_EQ(Physics::CastRay({Far, Axis::Forward}, Physics::Unlimited, {}, few), 2u);
    // Starts inside the first wall, which is not reported, and the next face is 290 away.
    EXPECT_EQ(Physics::CastRay({walls[0]->GetNode()->Position(), Axis::Forward}, 100, {}, few), 0u);
}

TEST(Physics, AColliderFollowsEveryWayItsNodeMoves) {
    Node* base = Node::Create("base");
    base->SetPosition(Far);
    Node* post = Node::Create("post", base);
    post->SetLocalPosition({0, 0, 300});
    auto* ball = post->Add<SphereCollider>();
    ball->Radius = 50;
    // Gives the distance to the first hit, or -1 when nothing is met.
    const auto nearest = [] {
        const auto hits = Physics::CastRay({Far, Axis::Forward}, 2000);
        return hits.empty() ? -1.0f : hits[0].Distance;
    };
    EXPECT_NEAR(nearest(), 250, 0.1);

    // The ball's centre is now at 100 + 300, and its radius of 50 brings the hit to 350.
    base->SetPosition(Far + Vector3(0, 0, 100));
    EXPECT_NEAR(nearest(), 350, 0.1) << "its parent moved";
    post->SetLocalPosition({0, 0, 500});
    (void)post->Position();
    post->SetLocalPosition({0, 0, 600});
    EXPECT_NEAR(nearest(), 650, 0.1) << "it moved again after something else read its place";
    // Scale reaches both place and radius: the centre is at 100 + 2 * 600 = 1300 and the radius is
    // 100.
    base->SetLocalScale(Vector3(2));
    EXPECT_NEAR(nearest(), 1200, 0.1) << "its parent grew";
    Node* other = Node::Create("other");
    other->SetPosition(Far + Vector3(0, 0, 50));
    // The local place is kept and not the world place: 50 + 600 - 50 = 600, with the old parent's
    // scale gone.
    post->SetParent(other);
    EXPECT_NEAR(nearest(), 600, 0.1) << "it went under another parent";

    ball->SetEnabled(false);
    auto* pebble = post->Add<SphereCollider>();
    pebble->Radius = 10;
    pebble->ShapeChanged();
    post->SetLocalPosition({0, 0, 700});
    EXPECT_NEAR(nearest(), 740, 0.1) << "another collider on the same node";
    pebble->SetEnabled(false);
    ball->SetEnabled(true);
    // The ball was off while its node went to 700, so it has to pick up that move as well: 0 + 700
    // - 50.
    other->SetPosition(Far);
    EXPECT_NEAR(nearest(), 650, 0.1) << "the first again";
    ball->SetEnabled(false);
    EXPECT_EQ(nearest(), -1.0f);
}

TEST(Physics, ACapsuleStopsShortOfASlantedWallAndReportsAnOverlapAtOnce) {
    MakeWall({0, 0, 200}, 45);
    const auto hit = Physics::CastCapsule(PersonAt({}), Axis::Forward, 500).at(0);
    // Half the wall's depth and the capsule's radius make 30 along the normal. Going forward at 45
    // degrees that is 30 * sqrt(2), about 42.4, so the capsule stops at about 157.6.
    EXPECT_NEAR(hit.Distance, 200 - 30 * std::numbers::sqrt2, 0.1);
    EXPECT_LT(glm::distance(hit.Normal, Normalized(Vector3(-1, 0, -1))), 0.01);

    const Capsule touching = PersonAt({0, 0, hit.Distance});
    // Resting at the wall is no overlap: standing still or backing off meets nothing, while
    // pushing on is stopped after a distance above zero.
    EXPECT_TRUE(Physics::CastCapsule(touching, Axis::Forward, 0).empty());
    EXPECT_TRUE(Physics::CastCapsule(touching, -Axis::Forward, 100).empty());
    EXPECT_GT(Physics::CastCapsule(touching, Axis::Forward, 100).at(0).Distance, 0);
    EXPECT_TRUE(Physics::CastCapsule(PersonAt({}), Axis::Forward, 150).empty());
    // Both depths are past 157.6, so the capsule is already in the wall and is told so with
    // distance 0, even without any reach.
    for (const float depth : {170.0f, 200.0f})
        EXPECT_EQ(Physics::CastCapsule(PersonAt({0, 0, depth}), Axis::Forward, 0).at(0).Distance, 0);
}

// A figure lying down lays its capsule along the ground: it is met where it lies and not above its middle.
TEST(Physics, ACapsuleLiesAlongTheDirectionItIsGivenAndStaysUprightWithoutOne) {
    auto* capsule = Node::Create("figure")->Add<CapsuleCollider>();
    capsule->GetNode()->SetPosition(Far);
    capsule->Radius = 30;
    capsule->Height = 180;
    const auto met = [](Vector3 above) { return !Physics::CastRay({Far + above, -Axis::Up}, 500).empty(); };
    const auto ahead = [](float height) {
        const auto hits = Physics::CastRay({Far + Vector3(0, height, -400), Axis::Forward}, 800);
        return hits.empty() ? -1.0f : hits[0].Distance;
    };
    // Upright, the capsule reaches 90 up and down, and its straight part ends at 60. There it
    // still has its full radius, so the hit comes at 400 - 30.
    EXPECT_NEAR(ahead(60), 370, 0.5);
    EXPECT_TRUE(met({0, 300, 0}));
    EXPECT_FALSE(met({80, 300, 0}));

    capsule->Direction = {1, 0, 0};
    capsule->ShapeChanged();
    // Lying along x it reaches 90 to each side, so a ray at 80 now meets the round end. Height 60
    // is above its radius of 30 and passes over it.
    EXPECT_TRUE(met({80, 300, 0}));
    EXPECT_FALSE(met({0, 300, 80}));
    EXPECT_EQ(ahead(60), -1);
    EXPECT_NEAR(capsule->WorldBounds().Max.y - Far.y, 30, 0.5);
    EXPECT_NEAR(capsule->WorldBounds().Max.x - Far.x, 90, 0.5);
}

TEST(Physics, ACastMeetsWhatItsPathPassesWithinItsReach) {
    MakeWall({210, 0, 300}); // Its end is 10 beside the capsule's line.
    // The wall's edge is 10 beside the centre line, so the round front of radius 20 goes sqrt(400
    // - 100) = 17.3 less far than its tip before it touches the face at 290.
    EXPECT_NEAR(Physics::CastCapsule(PersonAt({}), Axis::Forward, 500).at(0).Distance, 290 - std::sqrt(300.0f), 0.1);
    EXPECT_TRUE(Physics::CastRay({Far, Axis::Forward}, 500).empty());

    std::vector<Collider*> line;
    // Twenty rows of seven posts, 50 apart and 10 in radius, so the ray meets just the middle of
    // each row. They lie at -300, below the wall, which ends at -200.
    for (int step = 0; step < 20; ++step) {
        for (int side = -3; side <= 3; ++side) {
            auto* post = Node::Create("post")->Add<SphereCollider>();
            post->Radius = 10;
            post->GetNode()->SetPosition(Far + Vector3(50.0f * side, -300, 100.0f + 100 * step));
            if (side == 0) line.push_back(post);
        }
    }
    std::vector<Collider*> met;
    for (const PhysicsHit& hit : Physics::CastRay({Far + Vector3(0, -300, 0), Axis::Forward}, 5000))
        met.push_back(hit.Collider);
    EXPECT_EQ(met, line);
}

TEST(Physics, ATriggerReportsWhoComesAndGoes) {
    auto* gate = MakeWall({});
    gate->IsTrigger = true;
    std::string log;
    gate->Entered.Add(gate, [&](Collider* other) { log += "+" + other->GetNode()->Name; });
    // The collider is null when it was destroyed while inside, so its node cannot be asked for a
    // name.
    gate->Exited.Add(gate, [&](Collider* other) { log += other ? "-" + other->GetNode()->Name : "-gone"; });
    Node* walker = Node::Create("walker");
    walker->Add<CapsuleCollider>();
    // Outside, inside, still inside, outside and inside again: the step from 0 to 5 must not
    // report a second entry.
    for (const float z : {-50.0f, 0.0f, 5.0f, 50.0f, 0.0f}) {
        walker->SetPosition(Far + Vector3(0, 0, z));
        Testing::RunFrames(2);
    }
    walker->DestroyNow();
    Testing::RunFrames(2);
    EXPECT_EQ(log, "+walker-walker+walker-gone");
}

TEST(Physics, ATriggerAmongStillCollidersHearsWhatMovesOrLeaves) {
    auto* gate = MakeWall({});
    gate->IsTrigger = true;
    std::string log;
    gate->Entered.Add(gate, [&](Collider* other) { log += "+" + other->GetNode()->Name; });
    // Needs no check for null, since here colliders are switched off but not destroyed.
    gate->Exited.Add(gate, [&](Collider* other) { log += "-" + other->GetNode()->Name; });
    Node* post = Node::Create("post");
    // The gate is 400 wide, so 100 to the side is still inside it.
    post->SetPosition(Far + Vector3(100, 0, 0));
    post->Add<CapsuleCollider>();
    Node* stone = Node::Create("stone");
    stone->SetPosition(Far + Vector3(0, 0, 400));
    stone->Add<CapsuleCollider>();
    Testing::RunFrames(4);
    EXPECT_EQ(log, "+post");
    // The trigger moves onto the stone and off the post, which stay still.
    gate->GetNode()->SetPosition(Far + Vector3(0, 0, 400));
    Testing::RunFrames(2);
    // The exit is told before the entry when one move causes both.
    EXPECT_EQ(log, "+post-post+stone");
    // One that leaves the world is told as gone, while nothing moves.
    stone->Get<CapsuleCollider>()->SetEnabled(false);
    Testing::RunFrames(2);
    EXPECT_EQ(log, "+post-post+stone-stone");
    stone->Get<CapsuleCollider>()->SetEnabled(true);
    Testing::RunFrames(2);
    // Coming back counts as a new entry, though neither node has moved.
    EXPECT_EQ(log, "+post-post+stone-stone+stone");
}

} // namespace
} // namespace Tarvish

#include "Walker.h"
#include "actors/control/LocalMoveNavigator.h"
#include "logic/input/InputSystem.h"

namespace Tarvish::Testing {
namespace {

class MoveNavigator : public Walker {
protected:
    LocalMoveNavigator navigator;

    const MoveParam& Move() const { return navigator.GetMoveParam(); }
    const YawParam& Yaw() const { return navigator.GetYawParam(); }
};

TEST_F(MoveNavigator, AStopKeepsASnapTurnThatIsStillToCome) {
    EXPECT_EQ(Yaw().YawType, YawType::None);
    EXPECT_EQ(Yaw().TargetYaw, YawParam::InvalidYaw);

    navigator.SetTargetYaw(90, true);
    navigator.Stop();
    EXPECT_EQ(Yaw().YawType, YawType::TargetYaw);
    EXPECT_EQ(Yaw().TargetYaw, 90);

    navigator.SetTargetYaw(90, false);
    navigator.Stop();
    EXPECT_EQ(Yaw().YawType, YawType::None);
    EXPECT_EQ(Yaw().TargetYaw, YawParam::InvalidYaw);
}

// The goal follows a target that moves only while no fixed yaw is to be reached, and stays where it was last seen
// once the target is gone.
TEST_F(MoveNavigator, AMovingTargetIsFollowedOnlyBetweenTurns) {
    Node& target = *Node::Create("Target");
    target.SetPosition({100, 30, 0});
    navigator.MoveToTarget(&target, {}, 10, false);
    EXPECT_EQ(Move().MoveType, MoveType::MoveToTarget);
    EXPECT_EQ(Move().TargetPos, Vector3(100, 0, 0));
    EXPECT_EQ(Yaw().YawType, YawType::TargetPosition);

    // The point to face becomes a yaw from where the player stands.
    target.SetPosition({0, 0, 200});
    navigator.UpdateTargetPosition({});
    EXPECT_EQ(Move().TargetPos, Vector3(0, 0, 200));
    EXPECT_EQ(Yaw().YawType, YawType::TargetYaw);
    EXPECT_NEAR(Yaw().TargetYaw, 0, 0.01f);

    // Still turning: the goal waits.
    target.SetPosition({300, 0, 0});
    navigator.UpdateTargetPosition({});
    EXPECT_EQ(Move().TargetPos, Vector3(0, 0, 200));

    navigator.MoveOperator_TargetYawReached();
    navigator.UpdateTargetPosition({});
    EXPECT_EQ(Move().TargetPos, Vector3(300, 0, 0));
    EXPECT_NEAR(Yaw().TargetYaw, 90, 0.01f);

    navigator.MoveOperator_TargetYawReached();
    target.Destroy();
    RunFrames();
    navigator.UpdateTargetPosition({});
    EXPECT_EQ(Move().TargetPos, Vector3(300, 0, 0));
    EXPECT_EQ(Move().MoveType, MoveType::MoveToTarget);
    EXPECT_EQ(Yaw().YawType, YawType::None);

    navigator.MoveOperator_MovingBlocked();
    EXPECT_EQ(Move().MoveType, MoveType::Stop);
    EXPECT_FALSE(Move().TargetObj);
}

TEST_F(MoveNavigator, ALockedPlayerKeepsTheGoalItHad) {
    navigator.MoveToPosition({50, 0, 0}, {}, 10, false);
    InputSystem::Instance()->SetMoveLock(true);
    Node& target = *Node::Create("Target");
    navigator.MoveToPosition({0, 0, 500}, {}, 20, true);
    navigator.MoveToTarget(&target, {}, 20, true);
    InputSystem::Instance()->SetMoveLock(false);
    EXPECT_EQ(Move().MoveType, MoveType::MoveToPosition);
    EXPECT_EQ(Move().TargetPos, Vector3(50, 0, 0));
    EXPECT_EQ(Move().DistanceThreshold, 10);
    EXPECT_FALSE(Move().CompleteIfBlocked);

    // A slide turns the body along the wall and keeps the snap as it was.
    navigator.MoveOperator_CollisionSlideOccurred({-1, 0, 0});
    EXPECT_EQ(Yaw().YawType, YawType::TargetYaw);
    EXPECT_NEAR(Yaw().TargetYaw, 270, 0.01f);
    EXPECT_FALSE(Yaw().IsSnapYaw);
}

} // namespace
} // namespace Tarvish::Testing

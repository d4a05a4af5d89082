/*
 * Drives the world view's camera through its controller, its shaker and the acceleration checker,
 * and reads back where it ends up. A case sets a target, zoom, shake or input, runs enough frames
 * for the change to play out, and compares position, zoom or lean with worked numbers. Frames last
 * a sixtieth of a second, and the expected screen points assume 1280 by 720. The resolution, the
 * installed handset and the local player are set outside the scene, so the cases that change them
 * put them back.
 */
#include "WorldView.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/app/Handset.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "render/camera/AccelerationChecker.h"
#include "render/camera/CameraShaker.h"
#include "render/camera/OverlayCamera.h"
#include "support/client/Players.h"

namespace Tarvish {
namespace {

using namespace Testing;
using CameraControllerTest = WorldView;

// Sends a vertical wheel movement, which the next frames pick up; positive notches zoom in.
void TurnWheel(float notches) {
    Input::Inject::Wheel({0, notches});
}

TEST_F(CameraControllerTest, ZoomSetsTheDistanceWithinTheRangeAndTheRatioCountsTwice) {
    // The distance is 10000 / (zoom * ratio²), so a ratio of 0.5 gives 10000 / 0.25 = 40000. Zoom
    // is first held between 0.7 and 2.2: 9 counts as 2.2 and gives 4545, 0 counts as 0.7 and gives
    // 14286.
    const std::tuple<float, float, float> cases[] = {{1, 1, 10000}, {9, 1, 4545}, {0, 1, 14286}, {1, 0.5f, 40000}};
    for (const auto& [zoom, ratio, distance] : cases) {
        Controller().Zoom(zoom, 0.1f).ZoomRatio(ratio, 0.1f);
        RunFor(0.2);
        EXPECT_NEAR(glm::length(Main().GetNode()->Position()), distance, 1);
        // Depth of the ground seen at a corner of the screen. The far plane must lie beyond it at
        // every zoom, or the ground there would be cut away.
        const float groundDepth = MainCamera::WorldToScreenPos(MainCamera::ScreenPosToWorldPos({0, 720})).z;
        EXPECT_GE(Main().GetCamera().Near, 200);
        EXPECT_GT(Main().GetCamera().Far, groundDepth);
    }
}

TEST_F(CameraControllerTest, FollowsAnObjectThenHoldsWhenThereIsNoPlayerToReturnTo) {
    Node* boat = Node::Create("Boat");
    boat->SetPosition({1000, 0, 0});
    Controller().Target(boat, 1);
    RunFor(0.5);
    // Half of the one-second move has passed, so the target is about halfway to x = 1000. The
    // tolerance of 20 allows for roughly one frame of travel, 1000 / 60 = 16.7.
    EXPECT_NEAR(Main().LastCameraTargetPos().x, 500, 20);
    RunFor(0.6);
    // Once the move is over the camera keeps to the boat without lag: a single frame after this
    // jump the boat is back at the centre.
    boat->SetPosition({1200, 0, 300});
    RunFrames();
    EXPECT_LT(glm::distance(Vector2(MainCamera::WorldToScreenPos(boat->Position())), Vector2(640, 360)), 0.1);

    Controller().Target(nullptr, 0.2f).Offset({0, 50, 0});
    RunFor(1);
    EXPECT_EQ(Main().LastCameraTargetPos(), Vector3(1200, 50, 300));
}

TEST_F(CameraControllerTest, AScreenOffsetShowsTheTargetOffCentre) {
    Controller().ScreenOffset({-200, 50});
    RunFrames();
    // The centre, (640, 360), plus the offset (-200, 50) gives (440, 410).
    EXPECT_LT(glm::distance(Vector2(MainCamera::WorldToScreenPos({})), Vector2(440, 410)), 3);
    EXPECT_EQ(OverlayCamera::Instance()->GetNode()->Position(), Main().GetNode()->Position());
}

TEST_F(CameraControllerTest, TheWheelZoomsAndBouncesAtTheLimit) {
    std::vector<float> pushes;
    Controller().TryOverZoom.Add(&Controller(), [&](float amount) { pushes.push_back(amount); });
    float closest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        TurnWheel(1);
        RunFrames();
        // Keeps the highest zoom reached, because the bounce may go past 2.2 by about two percent
        // before it settles back.
        closest = std::max(closest, Main().Zoom());
    }
    ASSERT_FALSE(pushes.empty());
    EXPECT_TRUE(std::ranges::is_sorted(pushes) && pushes.front() > 0 && pushes.back() <= 1);
    EXPECT_TRUE(closest > 2.2f && closest <= 2.2f * 1.0201f) << closest;
    RunFor(1);
    EXPECT_FLOAT_EQ(Main().Zoom(), 2.2f);

    Controller().LockZoomControl(true);
    TurnWheel(-1);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Main().Zoom(), 2.2f);
}

TEST_F(CameraControllerTest, TheZoomOutlivesTheScene) {
    Controller().SetZoom(1.7f);
    // Destroys the whole scene at once and builds another, so the zoom can only survive if it is
    // kept outside the controller's node.
    Controller().GetNode()->Root()->DestroyNow();
    Templates::Instantiate("render/world_view");
    EXPECT_FLOAT_EQ(Controller().CurrentZoom(), 1.7f);
}

TEST_F(CameraControllerTest, TheFieldOfViewFollowsTheScreensShape) {
    EXPECT_FLOAT_EQ(Main().Fov(), 4.5f);
    Screen::SetResolution(720, 1280);
    EXPECT_FLOAT_EQ(Main().Fov(), 8);
    // Other cases work out their screen points from this resolution.
    Screen::SetResolution(1280, 720);
}

TEST_F(CameraControllerTest, AShakeStepsThroughItsPatternAndDiesDown) {
    const Vector3 rest = Main().GetNode()->Position();
    CameraShaker::Instance()->Shake(0, 16, 0.f, 0.2f);
    // One pass of the pattern is five steps, +, -, +, - and 0, and the next pass has half the
    // strength. With an interval of zero, each frame takes one step.
    for (const float expected : {16, -16, 16, -16, 0, 8, -8}) {
        RunFrames();
        EXPECT_NEAR(Main().GetNode()->Position().y - rest.y, expected, 0.01);
    }
    RunFor(0.2);
    EXPECT_EQ(Main().GetNode()->Position(), rest);
}

TEST_F(CameraControllerTest, AShakeWaitsForItsDelayAndStepsOnlyWhenAnIntervalHasPassed) {
    const Vector3 rest = Main().GetNode()->Position();
    const auto offset = [&] { return Main().GetNode()->Position().y - rest.y; };
    CameraShaker::Instance()->Shake(0, 16, 0.05f, 10.f, 0.5f, 0.1f);
    // The check comes before the frame is run, so six frames pass in all, which is the delay of
    // 0.1 seconds.
    for (int frame = 0; frame < 6; ++frame, RunFrames()) EXPECT_EQ(offset(), 0) << "waiting, frame " << frame;
    // A step every third frame: the frames between keep the camera where it was placed.
    std::vector<float> steps;
    int still = 0;
    for (int frame = 0; frame < 34; ++frame) {
        RunFrames();
        // Steps of zero, the fifth of each pass, are dropped here, which is why 8 follows -16
        // directly in the list below. Nine of the 34 frames show an offset, leaving about 25 still
        // ones.
        if (std::abs(offset()) > 0.01f) steps.push_back(offset());
        still += offset() == 0;
    }
    EXPECT_THAT(steps, testing::ElementsAre(16, -16, 16, -16, 8, -8, 8, -8, 4));
    EXPECT_GE(still, 20);

    // Steps far shorter than a frame: one offset a frame, with the damping of every pass it went through.
    CameraShaker::Instance()->Shake(0, 16, 0.002f, 10.f);
    // A frame holds 16.7 / 2 = 8.3 steps, so the first ends on step 8, third in its pass, and the
    // second on step 16, first in its pass. Both are upward steps.
    RunFrames();
    EXPECT_NEAR(offset(), 16, 0.01) << "the eighth step, before its pass was damped";
    RunFrames();
    EXPECT_NEAR(offset(), 8, 0.01) << "the sixteenth, after one pass";
}

TEST_F(CameraControllerTest, TiltingAHandsetLeansTheCameraAndBreaksItsRest) {
    // Reports the same tilt at each reading: the change breaks the rest once, and holding still
    // afterwards lets the checker settle on the new pose.
    struct Tilted : Handset {
        std::optional<Vector3> Acceleration() const override { return Vector3(0.4f, 0.5f, 0); }
    };
    std::string events;
    AccelerationChecker& checker = *AccelerationChecker::Instance();
    // Lets the checker settle before the callbacks are added, so that only the tilt is recorded.
    RunFor(0.1);
    checker.BrokenEquilibrium.Add(&checker, [&] { events += "moved "; });
    checker.ComebackEquilibrium.Add(&checker, [&] { events += "rests"; });
    Handset::Install(std::make_unique<Tilted>());
    RunFor(1);
    Handset::Install(nullptr);
    EXPECT_EQ(events, "moved rests");
    EXPECT_LT(glm::distance(ToEuler(Main().GetNode()->Rotation()), Vector3(35, 45.6f, 0)), 0.01);
}

TEST_F(CameraControllerTest, WalkingLeansTheCameraTowardWhereThePlayerGoesAndStandingLeansItBack) {
    PlayerBehavior& player = MakePlayer();
    PlayerBehavior::SetLocalPlayer(&player);
    const AccelerationChecker& checker = *AccelerationChecker::Instance();
    // Along the camera's own view the lean is all pitch; across it, all yaw. It moves 0.4 degrees a second.
    const std::tuple<float, Vector2> cases[] = {{45, {0.4f, 0}}, {135, {0, 0.4f}}, {225, {-0.4f, 0}}};
    for (const auto& [yaw, lean] : cases) {
        player.GetNode()->SetRotation(FromEuler({0, yaw, 0}));
        const Vector3 ahead = player.GetNode()->Rotation() * Vector3(0, 0, 1);
        const auto walk = [&](double seconds) {
            for (double walked = 0; walked < seconds; walked += 1.0 / 60) {
                player.SetCurrentPosition(player.CurrentPosition() + ahead * 5.f);
                RunFrames();
            }
        };
        // At 0.4 degrees a second, half a second gives half of the 0.4-degree lean. The two
        // seconds after it reach the full lean and show that it goes no further.
        walk(0.5);
        const Vector3 halfway = checker.FinalCamLeanAngle();
        walk(2);
        EXPECT_LT(glm::distance(Vector2(halfway), lean / 2.f), 0.06f) << yaw;
        EXPECT_LT(glm::distance(Vector2(checker.FinalCamLeanAngle()), lean), 0.01f) << yaw;
        EXPECT_EQ(checker.FinalCamLeanAngle().z, 0);
        // Standing for longer than the one second the lean needs to go back also lets the next
        // direction start from zero.
        RunFor(2.5);
        EXPECT_LT(glm::length(checker.FinalCamLeanAngle()), 0.01f) << "back when the player stands, from " << yaw;
    }
    // The local player is static and would outlast this scene, while the boat case above counts on
    // there being none.
    PlayerBehavior::SetLocalPlayer(nullptr);
}

} // namespace
} // namespace Tarvish

// The developers' shots: the shooting camera's turns, and the asset test scene's camera and lights.
#include "devtools/assettest/TestCamera.h"
#include "devtools/assettest/TestLight.h"
#include "devtools/assettest/TestLightHandler.h"
#include "devtools/camera/ShootingCamController.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "render/screen/PostProcessVolume.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using namespace AssetTest_PC;
using Development::ShootingCamController;

// The angle is static and outlives a test, so the reset comes first: the expected values then
// don't depend on what ran before.
TEST(ShootingCamera, EachCommandTurnsTwoDegreesAlongTheMovementAndResetPutsItBack) {
    ShootingCamController::Reset();
    // The movement is 3 units long and the turn is still 2 degrees, so only the direction counts.
    ShootingCamController::Rotate({3, 0, 0});
    EXPECT_EQ(ShootingCamController::ControlledCamAngle, Vector3(0, 2, 0)) << "right turns the yaw up";
    ShootingCamController::Rotate({0, 1, 0});
    EXPECT_EQ(ShootingCamController::ControlledCamAngle, Vector3(-2, 2, 0)) << "up turns the pitch down";
    ShootingCamController::Rotate({});
    EXPECT_EQ(ShootingCamController::ControlledCamAngle, Vector3(-2, 2, 0)) << "no movement, no turn";
    ShootingCamController::Reset();
    EXPECT_EQ(ShootingCamController::ControlledCamAngle, Vector3());
}

// The target is a child of the eye, so moving the eye carries it along unless the camera puts it
// back. Eye must stay declared before Target, which is created under it.
struct CameraRig {
    Node* Eye = Node::Create("Eye");
    Node* Target = Node::Create("CameraTarget", Eye);
    TestCamera* Camera = nullptr;

    CameraRig() {
        Eye->SetRotation(FromEuler({90, 0, 0})); // straight down, so that zooming moves it in height only
        Eye->SetPosition({0, 1000, 0});
        Camera = Eye->Add<TestCamera>();
    }
};

TEST(AssetTestCamera, AGlideHalvesItsRestEachFrameAndEndsWithTheLastBitAtOnce) {
    CameraRig rig;
    RunFrames(1);
    rig.Camera->MoveTo({10, 0, 0}, 5); // a zoom outside the limits: the position only
    std::vector<float> steps;
    // The position is read before each frame, so a step is the distance covered in that frame
    // alone.
    for (float last = rig.Eye->Position().x; steps.size() < 5; last = rig.Eye->Position().x) {
        RunFrames(1);
        steps.push_back(rig.Eye->Position().x - last);
    }
    // Of 10 units, 5, 2.5 and 1.25 leave a rest of 1.25, which the fourth frame covers whole.
    // Halving alone would never arrive; the fifth frame shows that it has.
    const std::vector<float> expected = {5, 2.5f, 1.25f, 1.25f, 0};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) EXPECT_NEAR(steps[frame], expected[frame], 1e-4f);
    // The zoom of 5 is dropped, not clamped to the top level of 1, so level and height stay as
    // they began.
    EXPECT_FLOAT_EQ(rig.Camera->ZoomLevel(), 0.5f);
    EXPECT_NEAR(rig.Eye->Position().y, 1000, 1e-3f);
}

TEST(AssetTestCamera, AZoomPastItsLimitMovesOnlyAsFarAsTheLimitAndKeepsTheTargetOnTheGround) {
    CameraRig rig;
    RunFrames(1);
    Input::Inject::Wheel({0, 8}); // 0.8 of a level, of which 0.5 is left up to the top
    RunFrames(1);
    EXPECT_FLOAT_EQ(rig.Camera->ZoomLevel(), 1);
    // The level stops at 1 instead of 1.3, and the height must stop with it: the full 0.8 would
    // have ended at 200.
    EXPECT_NEAR(rig.Eye->Position().y, 500, 1e-2f) << "half a level of 1000 units along the view";
    EXPECT_NEAR(rig.Target->Position().y, 0, 1e-3f);
}

TEST(AssetTestLights, TheAngleWrapsAndTheBloomRisesAndFallsJustAboveHalfTheDay) {
    // Two full turns come off 725. A full turn gives 0, so the range includes 0 but not 360.
    EXPECT_FLOAT_EQ(TestLightHandler::WrapAngle(725), 5);
    EXPECT_FLOAT_EQ(TestLightHandler::WrapAngle(360), 0);
    EXPECT_FLOAT_EQ(TestLightHandler::WrapAngle(359), 359);
    const BloomData bloom;
    // The bloom peaks at 0.55 and is back at rest by 0.6. At 0.525 it is halfway up: 2 + 0.5 * 1 =
    // 2.5 and 1.3 + 0.5 * 0.5 = 1.55.
    const std::vector<std::pair<float, SimpleBloom>> cases = {{0.4f, {2, 1.3f}},       {0.5f, {2, 1.3f}},
                                                              {0.525f, {2.5f, 1.55f}}, {0.55f, {3, 1.8f}},
                                                              {0.6f, {2, 1.3f}},       {0.7f, {2, 1.3f}}};
    for (const auto& [factor, expected] : cases) {
        const SimpleBloom at = bloom.At(factor);
        EXPECT_NEAR(at.Intensity, expected.Intensity, 1e-3f) << factor;
        EXPECT_NEAR(at.Threshold, expected.Threshold, 1e-3f) << factor;
    }
}

TEST(AssetTestLights, TheDayTurnsTheLightsAndStandsStillWhenNotPlaying) {
    // The lantern starts inactive, so that finding it active later proves the handler switched it
    // on.
    WriteContent("day.xml", R"(<Node>
      <Node name="Eye"><PostProcessVolume><Bloom enabled="true"/></PostProcessVolume></Node>
      <Node name="Lights">
        <TestLightHandler main-light="Sun:TestLight" rotation-speed="10" main-light-gradient="0 #ff0000, 1 #0000ff"/>
        <Node name="Sun"><TestLight/></Node>
        <Node name="Lantern" active="false"><TestLight kind="Point"/></Node>
      </Node></Node>)");
    Node& scene = *Templates::Instantiate("day");
    auto& handler = *scene.Find("Lights")->Get<TestLightHandler>();
    handler.SetAngle(90);
    RunFrames(1);
    EXPECT_TRUE(scene.Find("Lights/Lantern")->IsActive()) << "point lights are switched on";
    EXPECT_GT(handler.Angle(), 90) << "the day plays by itself";
    EXPECT_NEAR(handler.DayNightFactor(), 1, 1e-3f);
    // The day has already moved on from 90, so the expected rotation is built from the present
    // angle; the yaw trails the pitch by 30 degrees.
    const Quaternion expected = FromEuler({handler.Angle(), handler.Angle() - 30, 0});
    EXPECT_NEAR(glm::degrees(glm::angle(scene.Find("Lights/Sun")->LocalRotation() * glm::inverse(expected))), 0, 0.5f)
        << "the main light at the day's angle";

    // Without this the three frames below would carry the angle past 5.
    handler.SetAutoPlaying(false);
    handler.SetAngle(725);
    RunFrames(3);
    EXPECT_FLOAT_EQ(handler.Angle(), 5);
    EXPECT_NEAR(handler.DayNightFactor(), (std::sin(glm::radians(5.f)) + 1) / 2, 1e-4f);
    const auto& bloom = scene.Find("Eye")->Get<PostProcessVolume>()->Bloom;
    // The sine of 5 degrees is 0.0872, which makes the factor 0.5436. That is 0.872 of the rise
    // from 0.5 to 0.55, hence 2 + 0.872 and 1.3 + 0.5 * 0.872.
    EXPECT_NEAR(bloom.Intensity, 2.872f, 1e-3f) << "a factor of 0.544 is most of the way up the bloom's rise";
    EXPECT_NEAR(bloom.Threshold, 1.736f, 1e-3f);
    // The gradient is read at the angle's share of a full turn, 5 / 360, and not at the day's
    // factor.
    EXPECT_NEAR(scene.Find("Lights/Sun")->Get<TestLight>()->LightColor.r, 1 - 5.f / 360, 1e-3f) << "the gradient";
}

} // namespace
} // namespace Tarvish::Testing

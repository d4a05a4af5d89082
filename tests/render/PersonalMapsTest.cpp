#include "render/capture/PersonalMaps.h"
#include "WorldView.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "render/capture/BitmapCaptor.h"
#include "render/capture/PersonalMapsSetting.h"
#include "ui/screens/map/MapPositionParser.h"

namespace Tarvish {
namespace {

using namespace Testing;
using namespace Render::PersonalMaps;
using PersonalMapsTest = WorldView;

TEST_F(PersonalMapsTest, CaptureSettingsComeBackAsTheyWere) {
    Camera& camera = Main().GetCamera();
    Controller().ZoomRange(0.42f, 2.2f).Zoom(1.5f);
    RunFrames();
    const float size = camera.OrthographicSize;
    PersonalMapsSetting::ApplyCaptureSettings(camera, true);
    RunFrames();
    EXPECT_TRUE(camera.Orthographic);
    EXPECT_EQ(camera.OrthographicSize, PersonalMapsSetting::OrthographicSize);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NEAR(Controller().CurrentZoom(), PersonalMapsSetting::CaptureZoom, 1e-4f)
        << "not held by the player's range";
    PersonalMapsSetting::ApplyCaptureSettings(camera, false);
    RunFrames();
    EXPECT_FALSE(camera.Orthographic);
    EXPECT_EQ(camera.OrthographicSize, size);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(Controller().CurrentZoom(), 1.5f, 1e-4f);
    EXPECT_EQ(Controller().CurrentZoomRange(), Vector2(0.42f, 2.2f));
}

TEST_F(PersonalMapsTest, ShotsCoverTheAreaWithOneToSpareCentredOnIt) {
    Camera& camera = Main().GetCamera();
    PersonalMapsSetting::ApplyCaptureSettings(camera, true);
    RunFrames();
    const auto [intervalX, intervalY] =
        PersonalMaps::GetScreenPosInterval(camera, BitmapCaptor::Width, BitmapCaptor::Height);
    // The shots lie along the map's axes: one to the right changes only the map's x, one up only its y.
    const Vector2 right =
        MapPositionParser::PositionToHumaneTile(intervalX) - MapPositionParser::PositionToHumaneTile({});
    const Vector2 up = MapPositionParser::PositionToHumaneTile(intervalY) - MapPositionParser::PositionToHumaneTile({});
    EXPECT_NEAR(right.y, 0, 0.01f);
    EXPECT_NEAR(up.x, 0, 0.01f);
    ASSERT_GT(right.x, 0);
    ASSERT_GT(up.y, 0);

    const std::tuple<Point2, Point2, Point2> cases[] = {
        {{40, 40}, {44, 44}, {2, 2}}, // one estate cell fits in one shot, and still gets two by two
        {{8, 12}, {24, 32}, {0, 0}},  // wider than one shot: counted below
    };
    for (const auto& [first, end, expected] : cases) {
        const auto [leftBottom, rightTop] = PersonalMaps::GetCaptureArea(first, end);
        const PersonalMaps::Steps steps =
            PersonalMaps::GetTotalCaptureSteps(leftBottom, rightTop, intervalX, intervalY);
        const Vector2 area = rightTop - leftBottom;
        if (expected != Point2()) EXPECT_EQ(steps.Count, expected);
        EXPECT_EQ(steps.Count.x, static_cast<int>(std::ceil(area.x / right.x)) + 1);
        EXPECT_EQ(steps.Count.y, static_cast<int>(std::ceil(area.y / up.y)) + 1);
        // The middle of the grid is the middle of the area.
        const Vector2 firstCentre = MapPositionParser::PositionToHumaneTile(steps.Start);
        const Vector2 middle = firstCentre + Vector2(right.x * (steps.Count.x - 1), up.y * (steps.Count.y - 1)) * 0.5f;
        EXPECT_NEAR(middle.x, (leftBottom.x + rightTop.x) / 2, 0.01f);
        EXPECT_NEAR(middle.y, (leftBottom.y + rightTop.y) / 2, 0.01f);
    }
    PersonalMapsSetting::ApplyCaptureSettings(camera, false);
}

TEST_F(PersonalMapsTest, ASecondCaptureWhileOneRunsIsIgnored) {
    PersonalMaps& maps = *PersonalMaps::Instance();
    int results = 0;
    maps.Capture({0, 0}, {4, 4}, {}, {&maps, [&](std::optional<std::string>) { ++results; }});
    ASSERT_TRUE(maps.IsWorking());
    bool secondCalled = false;
    maps.Capture({0, 0}, {4, 4}, {&maps, [&](std::optional<float>) { secondCalled = true; }},
                 {&maps, [&](std::optional<std::string>) { secondCalled = true; }});
    maps.Cancel();
    EXPECT_TRUE(RunUntil([&] { return !maps.IsWorking(); }, 0.1));
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(secondCalled);
    EXPECT_FALSE(Main().GetCamera().Orthographic);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Tarvish

#include "render/capture/PersonalMaps.h"
#include "WorldView.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "render/capture/BitmapCaptor.h"
#include "render/capture/PersonalMapsSetting.h"
#include "support/engine/Display.h"
#include "ui/screens/map/MapPositionParser.h"
#include "world/terrain/TerrainMeta.h"

#include <utility>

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

TEST_F(PersonalMapsTest, TheCaptorLendsTheCameraAPictureAndPlacesItsPixelsInTheStrip) {
    const Display display(320, 180);
    Build(
        R"(<Node scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; _Color: #3366cc"/></Node>)");
    Camera& camera = Main().GetCamera();
    constexpr int Shots = 2, Bytes = 3;
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(Shots) * BitmapCaptor::Width * BitmapCaptor::Height *
                                    Bytes);
    std::shared_ptr<RenderTexture> lent;
    {
        BitmapCaptor captor(camera);
        lent = captor.Texture();
        ASSERT_EQ(camera.Target, lent);
        // The screen has another size now, and its pass gives the camera a new picture of that size.
        RunFrames();
        ASSERT_NE(camera.Target, lent);
        const auto screen = camera.Target;
        captor.HoldCamera();
        RunFrames();
        ASSERT_EQ(camera.Target, lent);
        captor.Capture(strip, BitmapCaptor::Width, 0, Shots * BitmapCaptor::Width, Bytes);
        const Image drawn = Graphics::ReadPixels(*captor.Texture());
        ASSERT_EQ(drawn.Width(), BitmapCaptor::Width);
        // The second shot's place holds the picture, row for row from the bottom; the first's is untouched.
        for (const auto [x, y] : {std::pair(0, 0), std::pair(959, 0), std::pair(480, 270), std::pair(7, 539)}) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * Shots * BitmapCaptor::Width + BitmapCaptor::Width + x) * Bytes;
            for (int channel = 0; channel < Bytes; ++channel)
                EXPECT_EQ(strip[at + channel], drawn.Row(y)[x * 4 + channel]) << x << "," << y;
            const std::size_t first = (static_cast<std::size_t>(y) * Shots * BitmapCaptor::Width + x) * Bytes;
            EXPECT_EQ(strip[first] + strip[first + 1] + strip[first + 2], 0);
        }
        EXPECT_GT(strip[(270 * Shots * BitmapCaptor::Width + BitmapCaptor::Width + 480) * Bytes + 2], 100)
            << "the ground";
        captor.Dispose();
        EXPECT_EQ(camera.Target, screen) << "the screen's newer picture back";
    }
}

TEST_F(PersonalMapsTest, ACaptureAbandonedHalfWayLetsTheClockRunAgain) {
    // An island under the shots, so that each waits for its frames.
    const int chunks = std::exchange(TerrainMeta::ChunkCount, 16);
    // The capture's own node goes, as when the game returns to the title: its routine ends where it stands.
    PersonalMaps::Instance()->Capture({0, 0}, {4, 4}, {}, {});
    RunFrames(2);
    ASSERT_EQ(Time::Scale(), 0);
    PersonalMaps::Instance()->GetNode()->Destroy();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Main().GetCamera().Orthographic);

    // The camera goes first: the capture gives up and the clock runs again.
    PersonalMaps& maps = *PersonalMaps::Instance();
    bool delivered = false;
    maps.Capture({0, 0}, {4, 4}, {}, {&maps, [&](std::optional<std::string> picture) { delivered = !picture; }});
    RunFrames(2);
    Main().GetNode()->Destroy();
    EXPECT_TRUE(RunUntil([&] { return !maps.IsWorking(); }, 0.1));
    EXPECT_TRUE(delivered) << "nothing delivered";
    EXPECT_EQ(Time::Scale(), 1);
    TerrainMeta::ChunkCount = chunks;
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

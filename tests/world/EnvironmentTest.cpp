/*
 * Checks the day clock, the lamps that turn the shading at night, the ambient colours of a tile
 * set, the drifting sunset clouds and the picture of the cloud's shadow. The clock tests move the
 * static TimeGauge to chosen hours and read back the state it derives. The others build nodes in
 * code or from templates, run frames where time matters, and inspect the nodes that result.
 * Colours depend on the static TerrainMeta::TileSet, which takes effect when ApplyTileSet is
 * called.
 */
#include "data/islands/DayCycles.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/AmbientLightingManager.h"
#include "world/environment/NightLight.h"
#include "world/environment/NightLightGrid.h"
#include "world/environment/SunsetClouds.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainMeta.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using testing::ElementsAre;

// TimeGauge is static, so the constructor sets cycle, time zone and time again for each test,
// which may then change them freely. The cycle lasts 1200 seconds, with sunrise from 6 to 7 and
// sunset from 20 to 21.
class Clock : public testing::Test, public Owner {
protected:
    Clock() {
        static const Yaml::DateTimeYaml cycle{1200, {6, 7}, {20, 21}};
        TimeGauge::SetDateTime(cycle);
        TimeGauge::SetTimeZone(0, 24);
        TimeGauge::Advance(0);
    }

    static float HourAt(double serverHours) {
        // Advance takes the time itself, not a step. The first term is a million whole days and
        // leaves the hour alone; an hour lasts 1200 / 24 = 50 seconds.
        TimeGauge::Advance(1200 * 1e6 + serverHours * 50);
        return TimeGauge::GetNormalizedTime() * 24;
    }
};

TEST_F(Clock, TellsDayFromNight) {
    int changes = 0;
    TimeGauge::IsSunUpChanged.Add(this, [&] { ++changes; });
    HourAt(5);
    // At 5 one hour is left until sunrise begins at 6, which is 50 seconds.
    EXPECT_NEAR(TimeGauge::GetRemainTimeForDayOrNight(), 50, 0.01);
    // The day counts from the start of sunrise to the end of sunset, 6 to 21, so 13.5 is half of
    // its 15 hours. The night has 9, and 24 is 3 / 9 into it.
    const std::tuple<double, bool, float> cases[] = {
        {6, true, 0}, {13.5, true, 0.5f}, {21, false, 0}, {24, false, 1 / 3.0f}};
    for (const auto& [hour, isDay, progress] : cases) {
        HourAt(hour);
        EXPECT_EQ(TimeGauge::IsSunUp(), isDay) << hour;
        EXPECT_NEAR(TimeGauge::GetNormalizedTimeForDayNight(), progress, 1e-5) << hour;
    }
    EXPECT_EQ(changes, 2);
    // The range from 20 to 5 runs over midnight, and the clock now stands exactly there.
    EXPECT_TRUE(TimeGauge::CheckTime(20, 5));
    // A span of 1199 seconds stays within one day and counts 1, while 1200 reach the next and
    // count 2.
    EXPECT_THAT((std::array{TimeGauge::DaysPassedWhile(-1), TimeGauge::DaysPassedWhile(1199),
                            TimeGauge::DaysPassedWhile(1200)}),
                ElementsAre(0, 1, 2));
}

TEST_F(Clock, RunsTheCallbacksOfEveryHourThatItLeaves) {
    std::vector<int> hours;
    // Hours wrap round the day: 28 means 4 and -2 means 22.
    for (const int hour : {28, -2, 23})
        TimeGauge::RegisterTimeCallback(hour, {this, [&hours, hour] { hours.push_back(hour); }});
    // Hour 4 has begun but is not over, so its callback still waits. It runs once 5 has passed,
    // and the jump to 24.1 then runs those of 22 and 23 in turn.
    HourAt(4.9);
    EXPECT_TRUE(hours.empty());
    HourAt(5.1);
    HourAt(24.1);
    EXPECT_THAT(hours, ElementsAre(28, -2, 23));
}

TEST_F(Clock, KeepsToItsTimeZone) {
    TimeGauge::SetTimeZone(6, 18);
    // The zone from 6 to 18 repeats every 12 hours: 13 is one hour into the second round, which
    // gives 6 + 1 = 7.
    EXPECT_NEAR(HourAt(13), 7, 0.001);
    TimeGauge::SetTimeZone(22, 4);
    // A zone may run over midnight: 22 + 3 = 25, which is 1.
    EXPECT_NEAR(HourAt(3), 1, 0.001);
    TimeGauge::SetTimeZone(9, 9);
    // With equal ends the zone has no length, and the clock stands still at 9.
    EXPECT_EQ(HourAt(13), 9);
}

TEST_F(Clock, AnIslandWhoseCycleLeavesOutItsHoursHasTheUsualOnesNotThoseOfTheIslandBefore) {
    static const Yaml::DateTimeYaml longNight{1200, {7, 9}, {17, 19}};
    static const Yaml::DateTimeYaml withoutHours{1200, {}, {}};
    TimeGauge::SetDateTime(longNight);
    EXPECT_EQ(std::pair(TimeGauge::SunriseBegin, TimeGauge::SunsetEnd), std::pair(7, 19));
    TimeGauge::SetDateTime(withoutHours);
    EXPECT_EQ(std::pair(TimeGauge::SunriseBegin, TimeGauge::SunsetEnd), std::pair(6, 21));
}

TEST(NightLights, TheNearestThatReachesTurnsTheShading) {
    const auto& grid = *Templates::Instantiate<NightLightGrid>("world/environment/lighting");
    const auto light = [](Vector3 position, float radius) {
        auto* lamp = Node::Create("Lamp")->Add<NightLight>();
        lamp->GetNode()->SetPosition(position);
        lamp->Radius = radius;
        return lamp;
    };
    // This lamp is the nearer one to the origin, but its radius of 50 does not cover the 100
    // between them, so the one 300 away is chosen.
    light({100, 0, 0}, 50);
    NightLight* west = light({-300, 0, 0}, 600);
    EXPECT_EQ(grid.GetNearestLight({}), west);
    EXPECT_FLOAT_EQ(grid.GetRotationDegree({}), -Pi / 2);
    EXPECT_EQ(west->GetNode()->ChildCount(), 1);

    // Its height changes nothing, north of a lamp as well as east of it.
    west->GetNode()->SetPosition({-300, 250, 0});
    EXPECT_FLOAT_EQ(grid.GetRotationDegree({}), -Pi / 2);
    west->GetNode()->SetPosition({0.5f, 250, -300});
    // Near a half turn a tiny sideways shift decides between Pi and -Pi, so only the size of the
    // angle is compared.
    EXPECT_NEAR(std::abs(grid.GetRotationDegree({})), Pi, 0.01f);
    west->GetNode()->SetPosition({-300, 0, 0});

    // A direction set on the lamp takes the place of the one from its position: from the same spot
    // the angle is now 0 and not -Pi / 2.
    west->Direction = -Axis::Right;
    EXPECT_EQ(grid.GetRotationDegree({}), 0);
    west->SetEnabled(false);
    RunFrames();
    // The point is 100 from the disabled lamp, well inside its radius, and 500 from the other,
    // which reaches only 50.
    EXPECT_FALSE(grid.GetNearestLight({-400, 0, 0}));
    EXPECT_EQ(west->GetNode()->ChildCount(), 0);
}

TEST(AmbientLightingManager, AnIslandsOverrideLaysOnlyItsOwnColoursOverTheUnchangedDefault) {
    using enum Shared::Region::Biome;
    auto& manager = *Node::Create("Lighting")->Add<AmbientLightingManager>();
    const Color moss{0.2f, 0.5f, 0.2f, 1}, sand{0.9f, 0.8f, 0.5f, 1}, peat{0.3f, 0.2f, 0.1f, 1},
        coral{1, 0.5f, 0.5f, 1};
    manager.DefaultColorSet.AmbientColors = {{Grassland, moss}, {SandBeach, sand}};
    // Colors::Clear in an override counts as not given, so the moor keeps the default sand.
    manager.OverrideColorSets = {{.Name = "moor", .AmbientColors = {{Grassland, peat}, {SandBeach, Colors::Clear}}},
                                 {.Name = "reef", .AmbientColors = {{SandBeach, coral}}}};
    const auto colors = [&](std::string tileSet) {
        TerrainMeta::TileSet = std::move(tileSet);
        manager.ApplyTileSet();
        return std::vector{manager.GetAmbientColor(Grassland), manager.GetAmbientColor(SandBeach),
                           manager.GetAmbientColor(Lava), manager.GetAmbientColor(Invalid)};
    };
    // The order matters: moss must return for the reef after the moor has shown peat, which fails
    // if an override is written into the default set.
    EXPECT_THAT(colors("moor"), ElementsAre(peat, sand, Colors::Clear, Colors::Clear));
    EXPECT_THAT(colors("reef"), ElementsAre(moss, coral, Colors::Clear, Colors::Clear));
    EXPECT_THAT(colors("heath"), ElementsAre(moss, sand, Colors::Clear, Colors::Clear));
    TerrainMeta::TileSet.clear();
}

TEST(SunsetClouds, DriftAndStartOverUnseen) {
    WriteContent("strip.xml", R"(<Node size="300 80"><UIWidget/><SunsetClouds cloud-base-array="Cloud"/>
                                   <Node name="Cloud" size="40 20"><UIWidget/></Node></Node>)");
    auto* strip = Templates::Instantiate<SunsetClouds>("strip");
    strip->ArrangeRandomClouds();
    // One child is the hidden pattern, and at least three are clouds made from it.
    ASSERT_GE(strip->GetNode()->ChildCount(), 1 + 3);
    const UIWidget& first = *strip->GetNode()->Child(1)->Get<UIWidget>();
    RunFor(2);
    EXPECT_NEAR(first.GetAlpha(), 0.5, 0.01);
    // The cloud drifts 10 units a second over 300 - 40 = 260, so it starts again after 26 seconds.
    // At 26.4 it is 4 along, and its alpha, which grows by 0.25 a second, is at 0.1.
    RunFor(24.4);
    EXPECT_NEAR(first.GetNode()->LocalPosition().x, 4, 0.5);
    EXPECT_NEAR(first.GetAlpha(), 0.1, 0.02);
}

TEST(SunsetClouds, EachLayoutStartsAtTheLeftEndAndReusesTheCloudsOfTheLast) {
    WriteContent("strip.xml", R"(<Node size="300 80"><UIWidget/><SunsetClouds cloud-base-array="Puff Wisp"/>
                                   <Node name="Puff" size="40 20"><UIWidget/></Node>
                                   <Node name="Wisp" size="60 30"><UIWidget/></Node></Node>)");
    auto* strip = Templates::Instantiate<SunsetClouds>("strip");
    RunFrames();
    Node& node = *strip->GetNode();
    EXPECT_FALSE(node.Child(0)->IsActiveSelf());
    EXPECT_FALSE(node.Child(1)->IsActiveSelf()) << "the pictures themselves stay hidden";
    // The most clouds that one layout has needed so far, which is also how many must exist.
    size_t most = 0;
    std::vector<Node*> made;
    for (int layout = 0; layout < 20; ++layout) {
        strip->ArrangeRandomClouds();
        std::vector<Node*> shown;
        // The first two children are the patterns, so the clouds begin at 2.
        for (int i = 2; i < node.ChildCount(); ++i) {
            Node* cloud = node.Child(i);
            if (!cloud->IsActiveSelf()) continue;
            shown.push_back(cloud);
            const auto* widget = cloud->Get<UIWidget>();
            EXPECT_LE(cloud->LocalPosition().y, 0);
            // y runs downwards from the top of the strip, so the lowest place allowed is the
            // strip's height less the cloud's own.
            EXPECT_GE(cloud->LocalPosition().y, -(80 - widget->Height())) << "within the strip's height";
        }
        ASSERT_GE(shown.size(), 3) << "gaps of at most 128 across 300";
        EXPECT_EQ(shown.front()->LocalPosition().x, 0);
        for (size_t i = 1; i < shown.size(); ++i) {
            const float gap = shown[i]->LocalPosition().x - shown[i - 1]->LocalPosition().x;
            EXPECT_GE(gap, 64);
            EXPECT_LE(gap, 128);
        }
        EXPECT_LT(shown.back()->LocalPosition().x, 300);
        most = std::max(most, shown.size());
        EXPECT_EQ(size_t(node.ChildCount() - 2), most) << "new clouds only where the layout needs more";
        // A layout may show fewer clouds than were made or need more, so only the shorter length
        // is compared.
        EXPECT_TRUE(std::equal(made.begin(), made.begin() + std::min(made.size(), shown.size()), shown.begin()))
            << "the shown ones are the first made";
        // Added after the comparison and in the order of the children, so that the next layout is
        // held against every cloud made before it.
        for (int i = int(made.size()) + 2; i < node.ChildCount(); ++i) made.push_back(node.Child(i));
    }
}

// The grading lays the cloud's shadow on without testing the quad's bounds: beside the quad it reads the picture's
// edge, which must lay nothing there.
TEST(CloudShadow, ItsPictureIsClearAllRoundItsEdgeAndDoesNotRepeat) {
    Node* weather = Templates::Instantiate("world/environment/weather");
    const auto picture = weather->Find("Cloud")->Get<MeshRenderer>()->SharedMaterial()->GetTexture("_MainTex");
    ASSERT_TRUE(picture);
    // Without clamping, a read beyond the edge would wrap to the other side of the picture and not
    // stay on the edge tested here.
    EXPECT_EQ(picture->Sampling.Wrap, TextureWrap::Clamp);
    const Image& pixels = picture->Pixels();
    const int right = pixels.Width() - 1, bottom = pixels.Height() - 1;
    int shaded = 0;
    // Counts the columns with shade at the top or bottom, then the rows with shade at either side.
    // Only a count of zero matters, so the corners may be seen twice.
    for (int x = 0; x <= right; ++x) shaded += pixels.Pixel(x, 0).r > 0 || pixels.Pixel(x, bottom).r > 0;
    for (int y = 0; y <= bottom; ++y) shaded += pixels.Pixel(0, y).r > 0 || pixels.Pixel(right, y).r > 0;
    EXPECT_EQ(shaded, 0);
    EXPECT_GT(pixels.Pixel(right / 2, bottom / 2).r, 0.9f) << "its middle casts a shadow";
    // Where it is clear the grading leaves it out: its alpha says so wherever it shades at all.
    int unmarked = 0;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) unmarked += pixels.Pixel(x, y).r > 0 && picture->IsClearAt(x, y);
    }
    EXPECT_EQ(unmarked, 0);
}

} // namespace
} // namespace Tarvish

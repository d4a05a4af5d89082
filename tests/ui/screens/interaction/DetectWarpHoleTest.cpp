/*
 * Drives the warp hole detector against simulated time, from a scanner full of arrows down to a
 * single arrow and the marker for the nearest point of interest. Search results handed to the
 * detector's static entry point become arrows sorted by distance, which the spinning radar reveals
 * turn by turn before the scanner fades and the detector switches itself off. The marker takes
 * another path: it listens to an event of the map system, so raising that event is enough to move
 * it. The tests share one start helper, which brings up the game manager before the screens that
 * depend on its systems.
 */
#include "app/GameManager.h"
#include "logic/map/MapSystem.h"
#include "net/messages/map/Exploration.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/interaction/detector/DetectWarpHoleArrow.h"
#include "ui/screens/interaction/detector/DetectWarpHoleNearbyMarker.h"
#include "ui/screens/interaction/detector/DetectWarpHoleRadar.h"
#include "ui/screens/interaction/detector/DetectWarpHoleScanner.h"
#include "ui/screens/interaction/detector/DetectWarpHoleUI.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::System::PointOfInterest;

/// The radar's template turns once in this many seconds, waits a turn before the first arrow and two after the last.
constexpr double Turn = 1.5;

// The 0.1 seconds let the game manager start before the screen is made. The reference belongs to
// the screen's own instance, so it is good only while the caller's display lives.
DetectWarpHoleUI& StartDetector(Display& display) {
    GameManager::Instance();
    display.Skip(0.1);
    StartScreens({"interaction/DetectWarpHoleUI"});
    return *DetectWarpHoleUI::Instance();
}

// The tint sits on the pulse graphic below the arrow's node, so it can be read even while the
// arrow is still hidden.
Color ArrowColor(const DetectWarpHoleArrow& arrow) {
    return arrow.GetNode()->Find("Positioner/Pulse")->Get<UIWidget>()->GetColor();
}

TEST(DetectWarpHoleScanner, SweepsOutTheNearestResultFirstOneATurnAndFadesTwoTurnsAfterTheLast) {
    Display display;
    DetectWarpHoleUI& detector = StartDetector(display);
    DetectWarpHoleScanner& scanner = detector.Scanner();
    int finished = 0;
    scanner.Finished.Add(&scanner, [&] { ++finished; });

    // Listed far first; a type the colours do not cover is white.
    const std::vector<Messages::SearchResult> results{
        {.Tile = {40, 0}, .Type = PointOfInterest::Crater},
        {.Tile = {0, 8}, .Type = static_cast<PointOfInterest>(42)},
    };
    DetectWarpHoleUI::ShowScanner(results);
    ASSERT_TRUE(scanner.IsShow());
    EXPECT_TRUE(detector.IsActive(DetectWarpHoleUI::EnabledType::Scanner));
    ASSERT_EQ(scanner.Arrows().Count(), 2);
    // Arrow 0 is the white one, which is the result listed second: tile (0, 8) is 8 away and (40,
    // 0) is 40 away, so the arrows are in order of distance and not of the list.
    EXPECT_TRUE(IsNear(ArrowColor(*scanner.Arrows()[0]), Colors::White));
    EXPECT_FALSE(IsNear(ArrowColor(*scanner.Arrows()[1]), Colors::White));
    const auto shown = [&] {
        return std::vector{scanner.Arrows()[0]->GetNode()->IsActiveSelf(),
                           scanner.Arrows()[1]->GetNode()->IsActiveSelf()};
    };

    // The skips add up to 0.9, 2.1, 3.2, 4.7 and 6.2 turns since the scanner opened. Each check
    // stands clear of the moment of change, so a frame more or less does not alter its answer.
    display.Skip(Turn * 0.9);
    EXPECT_EQ(shown(), (std::vector{false, false})) << "the first turn reveals nothing";
    display.Skip(Turn * 1.2);
    EXPECT_EQ(shown(), (std::vector{true, false})) << "the nearest, due north, in the second turn";
    display.Skip(Turn * 1.1);
    EXPECT_EQ(shown(), (std::vector{true, true}));
    display.Skip(Turn * 1.5);
    EXPECT_TRUE(scanner.IsShow()) << "still two turns after the last";
    EXPECT_EQ(finished, 0);
    display.Skip(Turn * 1.5);
    EXPECT_FALSE(scanner.IsShow()) << "faded out";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(detector.IsActive(DetectWarpHoleUI::EnabledType::Scanner));
    EXPECT_FALSE(detector.IsEnabled());
}

TEST(DetectWarpHoleScanner, ANewSearchStartsTheTurnsAgainWithEveryArrowHidden) {
    Display display;
    DetectWarpHoleUI& detector = StartDetector(display);
    const DetectWarpHoleScanner& scanner = detector.Scanner();
    DetectWarpHoleUI::ShowScanner({{.Tile = {0, 8}, .Type = PointOfInterest::Warphole}});
    display.Skip(Turn * 2.2);
    ASSERT_TRUE(scanner.Arrows()[0]->GetNode()->IsActiveSelf());
    // The repeated search comes after 2.2 turns, with the arrow already out; without a restart the
    // spin count would be at least two here and the arrow would stay visible.
    DetectWarpHoleUI::ShowScanner({{.Tile = {0, 8}, .Type = PointOfInterest::Warphole}});
    EXPECT_EQ(scanner.Radar().CurrentSpinCount(), 0);
    EXPECT_FALSE(scanner.Arrows()[0]->GetNode()->IsActiveSelf());

    // No result at all: the radar spins its three turns and goes.
    DetectWarpHoleUI::ShowScanner({});
    // These checks fall at 2.5 and 4 turns, on either side of the third turn's end.
    display.Skip(Turn * 2.5);
    EXPECT_TRUE(scanner.IsShow());
    display.Skip(Turn * 1.5);
    EXPECT_FALSE(scanner.IsShow());
}

TEST(DetectWarpHoleArrow, PointsAtItsTargetAndPicksTheLookOfTheFirstDistanceItReaches) {
    Display display;
    DetectWarpHoleScanner& scanner = StartDetector(display).Scanner();
    DetectWarpHoleUI::ShowScanner({{.Tile = {0, 0}, .Type = PointOfInterest::Port}});
    DetectWarpHoleArrow& arrow = *scanner.Arrows()[0];
    // Thresholds of 160, 64, 24 and 0 half tiles.
    const struct {
        Vector3 Target;
        int Setting;
        float Angle;
    } cases[] = {
        {{0, 0, 50000}, 0, 0},
        {{10000, 0, 0}, 1, 270},
        {{0, 0, -3000}, 2, 180},
        {{-500, 0, 0}, 3, 90},
    };
    for (const auto& [target, setting, angle] : cases) {
        // A new target puts the look back to -1, and the position update then picks one. The
        // angles run anticlockwise from +z: +x gives 270, -z gives 180 and -x gives 90.
        arrow.SetTarget(target, Colors::White);
        EXPECT_EQ(arrow.CurrentSettingIndex(), -1);
        arrow.UpdatePosition({0, 0, 0});
        EXPECT_EQ(arrow.CurrentSettingIndex(), setting) << target.x << "," << target.z;
        EXPECT_NEAR(arrow.CurrentAngle(), angle, 0.01f) << target.x << "," << target.z;
    }
    // Even the last threshold, 0, lies above -1, so the search runs through the whole list without
    // a match.
    EXPECT_EQ(arrow.GetSettingIndexByDistance(-1), -1) << "no threshold reached: no arrow graphic";
}

TEST(DetectWarpHoleNearbyMarker, FollowsTheNearestPointOfInterestAndKeepsItsLookForKindsItHasNone) {
    Display display;
    DetectWarpHoleUI& detector = StartDetector(display);
    const Node& marker = *detector.NearbyMarker().GetNode();
    auto& nearby = MapSystem::Instance()->NearbyPOIUpdated();

    nearby.Raise(Logic::Map::POIUpdater::NearbyPOI{PointOfInterest::Rift, {1000, 0, 1000}});
    EXPECT_FALSE(marker.IsActiveSelf()) << "a rift has no look";
    // The detector counts the marker as active as soon as there is a point of interest, whether or
    // not the marker has a graphic for it.
    EXPECT_TRUE(detector.IsActive(DetectWarpHoleUI::EnabledType::NearbyMarker));

    nearby.Raise(Logic::Map::POIUpdater::NearbyPOI{PointOfInterest::CargoWarphole, {1000, 0, 1000}});
    EXPECT_TRUE(marker.IsActiveSelf());
    EXPECT_TRUE(detector.IsEnabled());

    // An empty optional means nothing is near: it hides the marker and, with no other part active,
    // turns the detector off.
    nearby.Raise(std::nullopt);
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_FALSE(detector.IsEnabled());
}

} // namespace
} // namespace Tarvish

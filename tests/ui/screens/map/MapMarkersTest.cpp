/*
 * Checks the map's markers: the colour an animal gets from its level, the look of an artifact's
 * marker, and when an area effect's circle stays. The colour check calls a static function, while
 * the other two build a small interface from markup, look the components up by node name and drive
 * them directly. Both of those run one set of objects through a table of cases, so each case
 * starts from the state the one before it left.
 */
#include "data/structures/ArtifactPrototypes.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/AreaEffectIndicator.h"
#include "ui/screens/map/MapAnimalIndicator.h"
#include "ui/screens/map/MapArtifactIndicator.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// Takes channels from 0 to 255 and gives an opaque colour with channels from 0 to 1.
Color Rgba(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

TEST(MapAnimalIndicator, ColoursAnAnimalByHowFarItsLevelIsAboveThePlayers) {
    // The rows sit on both sides of each change of colour: -6 and -5, -4 and -3, 1 and 2, 3 and 4,
    // 8 and 9. A comparison that moves by one level therefore fails a row.
    const struct {
        int Difference;
        Color Expected;
    } cases[] = {
        {-20, Rgba(150, 150, 150)}, {-6, Rgba(150, 150, 150)}, {-5, Rgba(111, 255, 91)}, {-4, Rgba(111, 255, 91)},
        {-3, Rgba(255, 216, 91)},   {1, Rgba(255, 216, 91)},   {2, Rgba(255, 128, 0)},   {3, Rgba(255, 128, 0)},
        {4, Rgba(255, 47, 0)},      {5, Rgba(255, 47, 0)},     {8, Rgba(255, 47, 0)},    {9, Rgba(208, 0, 0)},
    };
    for (const auto& [difference, expected] : cases) {
        const Color got = MapAnimalIndicator::ColorForLevelDifference(difference);
        // One step of a 0 to 255 channel is about 0.0039, so this tolerance absorbs float rounding
        // but still catches a channel that is off by one.
        EXPECT_NEAR(got.r, expected.r, 0.002f) << difference;
        EXPECT_NEAR(got.g, expected.g, 0.002f) << difference;
        EXPECT_NEAR(got.b, expected.b, 0.002f) << difference;
    }
}

TEST(MapArtifactIndicator, TakesItsLookFromTheTableAndAnyColourButSixOrEightDigitsAsWhite) {
    Testing::MakeInterface(R"(<Node>
        <Node name="Artifact" size="24"><MapArtifactIndicator sprite="Sprite"/><Node name="Sprite"><UISprite/></Node></Node>
        <Node name="Hut"/>
      </Node>)");
    auto& marker = Testing::Named<MapArtifactIndicator>("Artifact");
    const auto& sprite = Testing::Named<UISprite>("Sprite");
    Node* hut = &Testing::Named("Hut");
    const struct {
        const char* Text;
        Color Expected;
    } cases[] = {
        {"F0B24A", Rgba(240, 178, 74)}, {"FF000080", {1, 0, 0, 128 / 255.f}}, {"", Colors::White},
        {"F0B", Colors::White},         {"#F0B24A", Colors::White},           {"F0B24A0", Colors::White},
    };
    // The same marker takes every text. The empty one follows a half transparent red, so white
    // there also shows that an unusable text replaces the previous colour instead of leaving it.
    for (const auto& [text, expected] : cases) {
        marker.SetArtifact(hut, {.active = true, .icon = "icon_indicator_home", .color = text, .size = 28});
        EXPECT_EQ(sprite.GetColor(), expected) << text;
        EXPECT_EQ(sprite.GetSpriteName(), "icon_indicator_home") << text;
    }
}

TEST(AreaEffectIndicator, StaysWhileThePlayerIsWithinItsValidRadiusOfAValidMarker) {
    Testing::MakeInterface(R"(<Node>
        <Node name="Marker" size="30"><MapIndicator/></Node>
        <Node name="Circle" size="64"><AreaEffectIndicator effect-sprite="Sprite"/><Node name="Sprite"><UISprite/></Node></Node>
      </Node>)");
    auto& marker = Testing::Named<MapIndicator>("Marker");
    auto& circle = Testing::Named<AreaEffectIndicator>("Circle");
    EXPECT_FALSE(circle.Check({0, 0})) << "no marker";

    circle.Indicator = &marker;
    // A negative coordinate counts as no tile, even with the player standing right beside where it
    // would be.
    marker.SetTarget(Point2(-1, 5));
    EXPECT_FALSE(circle.Check({0, 5})) << "a marker pinned to no tile";

    // Pinned to (10, 20): its middle is (10.5, 20.5).
    marker.SetTarget(Point2(10, 20));
    // A radius of 0 or below sets no limit, so a player hundreds of tiles away still keeps the
    // circle. With a radius of 3 the edge belongs to it: 13.5 - 10.5 = 3 stays, 13.6 - 10.5 = 3.1
    // does not. The last row measures the same 3 along the other axis.
    const struct {
        float ValidRadius;
        Vector2 Player;
        bool Stays;
    } cases[] = {
        {0, {400, 400}, true},      {-1, {400, 400}, true},    {3, {13.5f, 20.5f}, true},
        {3, {13.6f, 20.5f}, false}, {3, {10.5f, 17.5f}, true},
    };
    for (const auto& [valid, player, stays] : cases) {
        circle.Set(marker, 32, valid, true);
        EXPECT_EQ(circle.Check(player), stays) << valid << " at " << player.x << "," << player.y;
    }
}

} // namespace
} // namespace Tarvish

#include "ui/framework/effects/sprites/CustomFillSprite.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

/// Lets a test append the quads that a subclass's fill would.
class CroppedQuads : public CustomFillSprite {
    COMPONENT(CroppedQuads, CustomFillSprite)

public:
    UIGeometry Quad(const UISpriteData& picture, const Rect& window) const {
        UIGeometry geometry;
        DrawSprite(geometry, {.Sprite = &picture, .Size = {10, 10}, .Color = Colors::White, .Rect = window});
        return geometry;
    }
    UIGeometry OnCorners(const UISpriteData& picture, const Rect& window) const {
        UIGeometry geometry;
        DrawSprite(geometry, &picture, {Vector2(0, 0), Vector2(0, 10), Vector2(10, 10), Vector2(10, 0)}, Colors::White,
                   window);
        return geometry;
    }
};

DEFINE_COMPONENT(CroppedQuads);

constexpr float Tolerance = 1e-5f;
constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
}

CroppedQuads& MakeQuads() {
    return *MakeInterface(R"(<Node size="10"><CroppedQuads sprite="dot"/></Node>)")->Get<CroppedQuads>();
}

TEST(CustomFillSprite, ACropStretchesWhatItKeepsOverTheQuadAndAnEmptyOneDrawsNothing) {
    CroppedQuads& quads = MakeQuads();
    const UISpriteData plain{.Name = "plain", .X = 0, .Y = 0, .Width = 8, .Height = 8};
    const Box2 uv = quads.UvOf(plain);

    // The right half of an unpadded picture covers the whole quad.
    const UIGeometry half = quads.Quad(plain, {0.5f, 0, 0.5f, 1});
    ASSERT_EQ(half.Verts.size(), 4u);
    ExpectNear(Vector2(half.Verts[0]), {-5, -5}, "lower left");
    ExpectNear(Vector2(half.Verts[2]), {5, 5}, "upper right");
    ExpectNear(half.Uvs[0], {(uv.Min.x + uv.Max.x) / 2, uv.Min.y}, "first texel");
    ExpectNear(half.Uvs[2], uv.Max, "last texel");

    // A window without width: nothing in the placed form; the corner form draws the quad over one column of texels.
    const Rect line{0.5f, 0, 0, 1};
    EXPECT_TRUE(quads.Quad(plain, line).Verts.empty());
    const UIGeometry column = quads.OnCorners(plain, line);
    ASSERT_EQ(column.Verts.size(), 4u);
    ExpectNear(Vector2(column.Verts[2]), {10, 10}, "whole quad");
    EXPECT_NEAR(column.Uvs[0].x, column.Uvs[2].x, Tolerance);

    // A window in the empty margin of a padded picture draws nothing; one that touches its picture still draws.
    const UISpriteData padded{.Name = "padded", .Width = 8, .Height = 8, .Padding = {2, 2, 2, 2}};
    EXPECT_TRUE(quads.Quad(padded, {0, 0, 0.1f, 1}).Verts.empty());
    EXPECT_EQ(quads.Quad(padded, {0, 0, 2.f / 12, 1}).Verts.size(), 4u);
    // The whole of a padded picture keeps its margins empty.
    const UIGeometry whole = quads.Quad(padded, {0, 0, 1, 1});
    ExpectNear(Vector2(whole.Verts[0]), {-5 + 10.f * 2 / 12, -5 + 10.f * 2 / 12}, "inset");
}

TEST(CustomFillSprite, TheGradientColoursOnlyThePlacedForm) {
    CroppedQuads& quads = MakeQuads();
    quads.SetApplyGradient(true);
    quads.SetGradientTop(Red);
    quads.SetGradientBottom(Blue);
    const UISpriteData plain{.Name = "plain", .Width = 8, .Height = 8};
    EXPECT_EQ(quads.Quad(plain, {0, 0, 1, 1}).Cols, (std::vector<Color>{Red, Blue, Blue, Red}));
    EXPECT_EQ(quads.OnCorners(plain, {0, 0, 1, 1}).Cols, std::vector<Color>(4, Colors::White));
}

} // namespace

} // namespace Tarvish::Testing

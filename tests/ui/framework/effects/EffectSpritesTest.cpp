/*
 * Checks the geometry that highlight and sprite effects produce: vertex counts, corners, colours
 * and texture coordinates. Make builds one node with the component under test, the test advances
 * frames so that the widget fills, and QuadAt or the raw vertex lists are compared with numbers
 * worked out from the node's size. As positions are measured from the node's middle, a node of 40
 * reaches from -20 to 20. Changes to a widget show in its geometry after the next frame, which is
 * why a step or RunFrames comes before most checks.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/highlights/Emphasis.h"
#include "ui/framework/effects/highlights/Glitter.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/framework/effects/sprites/UIMaskedSprite.h"
#include "ui/framework/effects/sprites/UIParticleSprite.h"
#include "ui/framework/effects/sprites/UISliceSprite.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

template <class T>
T& Make(std::string_view size, std::string_view component) {
    return *MakeInterface(Concat("<Node size=\"", size, "\">", component, "</Node>"))->Get<T>();
}

// A quad takes four vertices in a row, and the first and third are its lower left and upper right
// corners. With at(), a quad that was not drawn ends the test with an exception instead of reading
// past the list.
Box2 QuadAt(const UIWidget& widget, int index) {
    return {widget.Geometry.Verts.at(index * 4), widget.Geometry.Verts.at(index * 4 + 2)};
}

TEST(Emphasis, SweepsItsBandAcrossBetweenPlateAndFrameAndEnds) {
    auto& emphasis = Make<Emphasis>("40", R"(<Emphasis is-loop="false" delay="0.5">
        <background look="white" alpha="linear" duration-ratio="0.5" overhang="1 2 3 4"/>
        <glitter look="sheen"/><border look="glow_frame"/></Emphasis>)");
    const auto showAt = [&](float ratio) {
        emphasis.Play(ratio);
        // A step of no length fills the geometry for the given ratio without moving the animation
        // on.
        Frame::Step(0);
        return emphasis.Geometry.VertexCount();
    };
    // The full 40 vertices are 4 for the plate, 4 for the band and 32 for the frame. At both ends
    // of the sweep the band lies outside the widget and is left out, which makes 36.
    EXPECT_EQ(showAt(0), 36);
    EXPECT_EQ(showAt(1), 36);
    EXPECT_EQ(showAt(0.25f), 40);
    // The overhang is read as left, bottom, right, top: -20 - 1, -20 - 2, 20 + 3, 20 + 4.
    EXPECT_EQ(QuadAt(emphasis, 0), (Box2{{-21, -22}, {23, 24}}));
    // The plate's fade takes half of the sweep, so at ratio 0.25 it is at 0.25 / 0.5 = 0.5.
    EXPECT_NEAR(emphasis.Geometry.Cols.front().a, 0.5, 1e-3);
    // The band is cut off at the widget's left edge, so its quad begins at -20 exactly.
    EXPECT_EQ(QuadAt(emphasis, 1), (Box2{{-20, -20}, {8, 20}}));
    EXPECT_EQ(emphasis.Geometry.Cols.back().a, 0);
    // Played from a quarter of a 1 s sweep with 0.5 s of delay after it, the effect has 1.25 s
    // left: it is still enabled after 1.2 s and has switched itself off after 1.3 s.
    RunFor(1.2);
    EXPECT_TRUE(emphasis.IsEnabled());
    RunFor(0.1);
    EXPECT_FALSE(emphasis.IsEnabled());
}

// A looping cycle holds its last frame for the delay, and the time that a frame runs past it begins the next one.
TEST(Emphasis, HoldsItsEndForTheDelayAndCarriesTheRestIntoTheNextCycle) {
    auto& emphasis = Make<Emphasis>("40", R"(<Emphasis delay="0.5"><glitter look="sheen"/></Emphasis>)");
    emphasis.Play();
    const auto bandAfter = [&](int steps) {
        // Steps of 0.25 s are exact in binary, so the sums meet the cycle's length of 1 + 0.5 =
        // 1.5 s without rounding.
        for (int step = 0; step < steps; ++step) Frame::Step(0.25);
        return emphasis.Geometry.VertexCount() > 0;
    };
    EXPECT_TRUE(bandAfter(3)) << "0.75 s: crossing";
    EXPECT_FALSE(bandAfter(2)) << "1.25 s: held past the right edge";
    EXPECT_FALSE(bandAfter(1)) << "1.5 s: still held";
    ASSERT_TRUE(bandAfter(1)) << "1.75 s: a quarter into the next cycle";
    const float width = emphasis.Geometry.Verts.at(2).x - emphasis.Geometry.Verts.at(0).x;
    // Starting directly at 0.25 must give the same band as 1.75 s of running, 1.75 - 1.5 = 0.25.
    // If the overrun were dropped, the band would be narrower.
    emphasis.Play(0.25f);
    Frame::Step(0);
    EXPECT_EQ(emphasis.Geometry.Verts.at(2).x - emphasis.Geometry.Verts.at(0).x, width);
}

// The buttons' glow draws its plate, band and frame from one texture; the bake keeps them on one page.
TEST(Emphasis, TheButtonsGlowFindsItsLayersInOneAtlas) {
    UISpriteManager& sprites = *UISpriteManager::Instance();
    const auto band = sprites.TryGet("sheen");
    ASSERT_TRUE(band);
    for (const char* layer : {"fade_sides", "glow_frame"}) {
        const auto found = sprites.TryGet(layer);
        ASSERT_TRUE(found) << layer;
        EXPECT_EQ(found->Atlas, band->Atlas) << layer;
    }
}

TEST(Glitter, KeepsTheShapeOfItsTarget) {
    auto& icon = Make<UISprite>("40", R"(<UISprite sprite="sparkle"/>)");
    Glitter::On(&icon);
    // A second call on the same target recolours the glitter that is there and adds no other.
    Glitter::On(&icon, Colors::Gray);
    icon.SetDimensions(80, 60);
    RunFrames(2);
    ASSERT_EQ(icon.GetNode()->GetAll<Glitter>().size(), 1u);
    // This refers into the Glitter component, so it must not be used after Off has removed that.
    UIGeometry& shine = icon.GetNode()->Get<Glitter>()->Geometry;
    EXPECT_EQ(shine.Verts, icon.Geometry.Verts);
    EXPECT_EQ(shine.Cols.at(0), Colors::Gray);
    // The second set of coordinates runs from 0 to 1 over the whole quad, whatever part of the
    // atlas the picture takes.
    EXPECT_EQ(shine.ExtentionUvs.GetVector2Uvs(1), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    Glitter::Off(&icon);
    RunFrames();
    EXPECT_FALSE(icon.GetNode()->Get<Glitter>());
}

TEST(GlitteringDots, FadeInRunRoundTheirTrackAndEnd) {
    auto& dots = Make<GlitteringDots>("60 10", R"(<GlitteringDots sprite="comet" init-pos="3 0.9;"
        points="-50 50; 0 50; 50 50; 50 50; 50 -50; -50 -50"/>)");
    dots.Hide();
    dots.Show(4);
    Frame::Step(0.15);
    // Half of the alpha after 0.15 s means a fade in of 0.3 s.
    EXPECT_NEAR(dots.Geometry.Cols.at(0).a, 0.5, 1e-3);

    Box2 covered;
    for (int step = 0; step < 37; ++step) {
        Frame::Step(0.1);
        for (const Vector3& vertex : dots.Geometry.Verts) {
            // The track is a square at 50 from the middle and the dots are 10 wide, so their
            // corners stay between 45 and 55. The point given twice makes a stretch without
            // length, which must not throw a dot off the track.
            EXPECT_NEAR(std::max(std::abs(vertex.x), std::abs(vertex.y)), 50, 5.01);
            covered = covered.Joined({vertex, vertex});
        }
    }
    // The dots reach all sides: (100 + 10) in width plus the same in height. The time is now 0.15
    // + 37 * 0.1 = 3.85 s of 4, halfway through the fade out.
    EXPECT_NEAR(covered.Size().x + covered.Size().y, 220, 0.1);
    EXPECT_NEAR(dots.Geometry.Cols.at(0).a, 0.5, 1e-3);
    Frame::Step(0.2);
    EXPECT_FALSE(dots.HasVertices());

    // Points that coincide give a track without length, and Show refuses to start on it.
    dots.Points = {{5, 5, 0}, {5, 5, 0}};
    dots.Show();
    EXPECT_FALSE(dots.IsShow());
}

TEST(MaskedSprite, TakesItsMaskFromItsOwnAtlasOnly) {
    auto& sprite = Make<UIMaskedSprite>("40", R"(<UIMaskedSprite sprite="sparkle" masked-sprite="circle"/>)");
    const auto maskUvs = [&] { return sprite.Geometry.ExtentionUvs.GetVector2Uvs(1); };
    EXPECT_EQ(maskUvs().at(0), sprite.UvOf(*UISpriteManager::Instance()->GetSprite("circle")).Min);
    // This icon lies in another atlas, where its coordinates would pick the wrong texels. The
    // sprite then uses its own coordinates for the mask.
    sprite.SetMaskedSprite("icon_item_hat_cap");
    RunFrames();
    EXPECT_EQ(maskUvs(), sprite.Geometry.Uvs);
}

// The mask is looked up once for each change of it or of the picture, not at every fill, and naming the same mask
// again fills nothing.
TEST(MaskedSprite, LooksItsMaskUpAgainOnlyWhenItOrThePictureChanges) {
    auto& sprite = Make<UIMaskedSprite>("40", R"(<UIMaskedSprite sprite="sparkle"/>)");
    int fills = 0;
    sprite.OnPostFill = {Forever(), [&](UIWidget&, int, UIGeometry::Arguments&) { ++fills; }};
    const auto maskUvs = [&] { return sprite.Geometry.ExtentionUvs.GetVector2Uvs(1); };
    sprite.MarkAsChanged();
    RunFrames();
    // Proves that the hook counts fills at all; without this, the zero expected below would mean
    // nothing.
    ASSERT_GT(fills, 0);
    EXPECT_EQ(maskUvs(), sprite.Geometry.Uvs);

    fills = 0;
    sprite.SetMaskedSprite("");
    RunFrames();
    EXPECT_EQ(fills, 0);

    sprite.SetSpriteName("circle");
    RunFrames();
    EXPECT_EQ(maskUvs(), sprite.Geometry.Uvs) << "the picture's own shape masks it";
    sprite.SetMaskedSprite("sparkle");
    RunFrames();
    EXPECT_EQ(maskUvs().at(0), sprite.UvOf(*UISpriteManager::Instance()->GetSprite("sparkle")).Min);
}

TEST(ParticleSprite, KeepsAFewRisingParticlesAndDropsThemWhenDisabled) {
    auto& emitter = Make<UIParticleSprite>("40", R"(<UIParticleSprite sprite="sparkle"/>)");
    RunFor(5);
    EXPECT_GE(emitter.Geometry.VertexCount(), 4 * 3);
    EXPECT_LE(emitter.Geometry.VertexCount(), 4 * 7);
    // The widget's top edge is at 20, so the first particle has risen well above it.
    EXPECT_GT(QuadAt(emitter, 0).Center().y, 40);
    // No frame passes between the two calls, so disabling itself must drop the particles. The next
    // frames then hold a single new one.
    emitter.SetEnabled(false);
    emitter.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(emitter.Geometry.VertexCount(), 4);
}

TEST(SliceSprite, CutsItsTargetIntoAFan) {
    auto& slicer = Make<UISliceSprite>("100", R"(<UISprite sprite="circle"/><UISliceSprite target="."/>)");
    // Rounded corners in one string let the whole outline, order included, be compared at once.
    const auto outline = [&] {
        slicer.Refresh(false);
        std::string corners;
        for (const Vector2& corner : slicer.Outline())
            corners += Concat(std::lround(corner.x), ",", std::lround(corner.y), " ");
        return corners;
    };
    // A slice cuts at right angles to the line from the middle to its point. For (30, 30) that is
    // x + y = 60, which meets the edges at (50, 10) and (10, 50) and takes the upper right corner
    // off.
    ASSERT_TRUE(slicer.AddSlice({30, 30}));
    // Refused are a point already in use, one outside the widget, and the middle itself, which
    // gives no direction to cut in.
    for (const Vector2& refused : {Vector2(30, 30), Vector2(60, 0), Vector2()}) EXPECT_FALSE(slicer.AddSlice(refused));
    EXPECT_EQ(outline(), "50,10 10,50 -50,50 -50,-50 50,-50 ");
    RunFrames();
    UISprite& target = *slicer.GetTarget();
    // One quad for each of the outline's five corners: 5 * 4 = 20 vertices.
    EXPECT_EQ(target.Geometry.VertexCount(), 20);

    slicer.RemoveSlice({30, 30});
    slicer.AddSlice({40, 0});
    // The cut at x = 20 lies inside the one at x = 40, which therefore leaves no corner in the
    // outline.
    slicer.AddSlice({20, 0});
    EXPECT_EQ(outline(), "20,50 -50,50 -50,-50 20,-50 ");
    // Letting go of the target has to refill it as well, so that it returns to its single plain
    // quad.
    slicer.SetTarget(nullptr);
    RunFrames();
    EXPECT_EQ(target.Geometry.VertexCount(), 4);
}

} // namespace

} // namespace Tarvish::Testing

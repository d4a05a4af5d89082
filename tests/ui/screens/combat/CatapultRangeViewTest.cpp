/*
 * Checks the shape, colours and timing of a catapult's range ring and of the waves that run across
 * it. View builds the overlay from its template and returns the instance; the tests then call Show
 * or ShowWave, run frames and read the generated vertices, colours and wave ratio.
 */
#include "ui/screens/combat/alerts/CatapultRangeView.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Tarvish {
namespace {

/// The overlay of the main scene, with the view as its template sets it: edges of 18, waves 240 wide at 900 a
/// second with 0.8 s between them.
CatapultRangeView& View() {
    Templates::Instantiate("ui/screens/combat/in_game");
    Testing::RunFrames(1);
    return *CatapultRangeView::Instance();
}

// Distance from the origin on the ground, with height left out. The ring's vertices are relative
// to its centre, so it gives 300 even for a ring shown at (100, 0, 100).
float RadiusOf(Vector3 vertex) {
    return glm::length(Vector2(vertex.x, vertex.z));
}

TEST(CatapultRange, TheRingRunsBetweenTheRangesWithBrightEdgesAndAFaintFill) {
    CatapultRangeView& view = View();
    EXPECT_FALSE(view.IsShown()) << "hidden until someone mans a catapult";
    view.Show({100, 0, 100}, 300, 1500);
    Testing::RunFrames(1);
    // Six vertices to a ray make 90 rays. Three bands between neighbouring rays, two triangles
    // each, give 90 * 3 * 2 * 3 = 1620 indices.
    ASSERT_EQ(view.RingVertices().size(), 540u);
    EXPECT_EQ(view.RingTriangles().size(), 1620u);
    std::vector<float> ray;
    // The first ray runs 300, 300 + 18, 1500 - 18, 1500. The inner two radii appear twice, so that
    // edge and fill can have different brightness at the same place.
    for (int i = 0; i < 6; ++i) ray.push_back(RadiusOf(view.RingVertices()[i]));
    EXPECT_THAT(ray,
                testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{300, 318, 318, 1482, 1482, 1500}));
    EXPECT_GT(view.RingColors()[1].a, view.RingColors()[2].a) << "the edge brighter than the fill";
    EXPECT_FLOAT_EQ(view.RingColors()[2].a, view.RingColors()[3].a);
    view.Hide();
    EXPECT_FALSE(view.IsShown());
}

TEST(CatapultRange, AWaveRunsOutFromTheInnerEdgeAndTheNextWaitsItsDelay) {
    CatapultRangeView& view = View();
    view.Show({}, 300, 1500);
    view.ShowWave(true);
    Testing::RunFrames(2);
    EXPECT_GT(view.WaveRatio(), 0) << "the first wave starts at once";
    Testing::RunFor(0.3);
    const float early = view.WaveRatio();
    view.ShowWave(true);
    Testing::RunFrames(1);
    EXPECT_GT(view.WaveRatio(), early) << "asking again does not restart it";
    ASSERT_FALSE(view.WaveVertices().empty());
    const float outer = RadiusOf(view.WaveVertices()[1]);
    EXPECT_GE(RadiusOf(view.WaveVertices()[0]), 300 - 0.01f);
    EXPECT_LE(outer, 1500 + 0.01f);

    view.ShowWave(false);
    // A run lasts (1500 - 300 + 240) / 900 = 1.6 s. About 0.9 s have passed after this wait, so
    // the wave is still under way; the next 1.2 s carry it past its end.
    Testing::RunFor(0.6);
    EXPECT_GT(view.WaveRatio(), early) << "a running wave finishes its run";
    Testing::RunFor(1.2);
    EXPECT_EQ(view.WaveRatio(), 0) << "its run of (1500 - 300 + 240) / 900 s is over, and no other starts";
    EXPECT_TRUE(view.WaveVertices().empty());
}

} // namespace
} // namespace Tarvish

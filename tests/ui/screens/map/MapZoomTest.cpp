// The map's zoom follows the island's size, and a zoom keeps the point under the pointer where it was.
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapContext.h"
#include "ui/toolkit/NodeSpace.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

// Shows a fully revealed island of one biome. The side is part of the name, so each size counts as
// an island of its own, and it should be a multiple of 16 for the chunks to cover it.
void ShowIsland(MapContext& map, int side) {
    BitArray2D revealed(side / 16, side / 16);
    revealed.SetAll(true);
    map.ShowIsland("island" + std::to_string(side), side, std::string(side * side, 0), revealed);
}

// Builds the view before asking for the map's instance, and attaches the map only once it has an
// island to show. The tests start from side 512, whose opening zoom is 1.
MapContext& WorldMap() {
    Node* view = MakeInterface(R"(<Node extends="ui/map/map_view"/>)");
    MapContext& map = *MapContext::Instance();
    ShowIsland(map, 512);
    map.Attach(true, view->Parent());
    return map;
}

TEST(MapZoom, TheRangeAndTheOpeningZoomFollowTheIslandsSide) {
    // Opening is the side divided by 512 and Largest is three times that: 2048 / 512 = 4, and 4 *
    // 3 = 12.
    struct Case {
        int Side;
        float Opening, Largest;
    };
    Display display;
    MapContext& map = WorldMap();
    for (const Case& island : {Case{512, 1, 3}, Case{256, 0.5f, 1.5f}, Case{2048, 4, 12}}) {
        ShowIsland(map, island.Side);
        EXPECT_FLOAT_EQ(map.CurrentZoomScale(), island.Opening) << island.Side;
        EXPECT_FLOAT_EQ(map.ZoomMaxRatio(), island.Largest) << island.Side;
        // Far past either end, the scale is held to the range. The lower end is 0.5 for each of
        // these sizes, which for side 256 is also the opening zoom.
        map.Scale(100);
        EXPECT_FLOAT_EQ(map.CurrentZoomScale(), island.Largest) << island.Side;
        map.Scale(0);
        EXPECT_FLOAT_EQ(map.CurrentZoomScale(), 0.5f) << island.Side;
    }
}

TEST(MapZoom, AZoomAtTheScreensCentreScalesTheOffset) {
    Display display;
    MapContext& map = WorldMap();
    map.Focus({40, -20});
    const Vector2 centre = NodeSpace::ToScreen(*map.GetNode(), {0, 0});
    // The amount is added to the scale, 1 + 0.5 = 1.5. The point under the pointer is the node's
    // origin, so it stays put only if the offset grows by the same factor: 40 becomes 60 and -20
    // becomes -30.
    map.Zoom(0.5f, centre);
    EXPECT_FLOAT_EQ(map.CurrentZoomScale(), 1.5f);
    EXPECT_NEAR(map.Offset().x, 60, 0.01);
    EXPECT_NEAR(map.Offset().y, -30, 0.01);
}

} // namespace
} // namespace Tarvish

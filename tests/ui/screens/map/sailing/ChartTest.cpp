#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/sailing/RoutesViewerBackground.h"
#include "ui/screens/map/sailing/WorldRoutesViewerShadow.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

constexpr const char* Chart = R"(
  <Node size="900 400">
    <Node name="Sheet" anchor="fill">
      <WorldRoutesBackground sprite="bg_map" row-colors="#d8c6a2 #e2d3b3 #ebdfc4" wave-density="0.0002"
                             scatter-density="0.0003"/>
    </Node>
    <Node name="Shadow" anchor="fill">
      <WorldRoutesViewerShadow sprite="bg_map" shadow-color="#10101080" cloud-density="0.00002"/>
    </Node>
  </Node>)";

TEST(SeaChart, TheSameSheetIsDrawnAtEveryFill) {
    Node* chart = MakeInterface(Chart);
    RunFrames(2);
    auto& sheet = *chart->Find("Sheet")->Get<WorldRoutesBackground>();
    const UIGeometry first = sheet.Geometry;
    ASSERT_GT(first.VertexCount(), 400) << "a sheet of border, paper, marks, grid and stains";
    sheet.MarkAsChanged();
    RunFrames(2);
    EXPECT_EQ(sheet.Geometry.Verts, first.Verts);
    EXPECT_EQ(sheet.Geometry.Uvs, first.Uvs);
}

TEST(SeaChart, TheShadowDarkensOnlyItsBandsAndItsCloudsLiveOnTheRight) {
    Node* chart = MakeInterface(Chart);
    auto& shadow = *chart->Find("Shadow")->Get<WorldRoutesViewerShadow>();
    shadow.Set(0, 0);
    RunFrames(2);
    EXPECT_EQ(shadow.Geometry.VertexCount(), 0) << "no band, no shadow";
    EXPECT_EQ(shadow.CloudCount(), 0u);

    shadow.Set(200, 0);
    RunFrames(2);
    const float left = shadow.LocalCorners()[0].x;
    ASSERT_GT(shadow.Geometry.VertexCount(), 0);
    for (std::size_t index = 0; index < shadow.Geometry.Verts.size(); ++index) {
        const float x = shadow.Geometry.Verts[index].x;
        EXPECT_LE(x, left + 200 + 0.01f);
        // The shadow's own colour at the chart's edge, nothing where the band ends.
        if (std::abs(x - left) < 0.01f) EXPECT_NEAR(shadow.Geometry.Cols[index].a, 0.5f, 0.02f);
        if (std::abs(x - left - 200) < 0.01f) EXPECT_NEAR(shadow.Geometry.Cols[index].a, 0, 0.01f);
    }
    EXPECT_EQ(shadow.CloudCount(), 0u);

    shadow.Set(200, 300);
    RunFrames(2);
    EXPECT_EQ(shadow.CloudCount(), 8u) << "the density over the whole widget";
    shadow.Set(200, 0);
    RunFrames(2);
    EXPECT_EQ(shadow.CloudCount(), 0u) << "clouds vanish with the right band";
}

} // namespace
} // namespace Tarvish::Testing

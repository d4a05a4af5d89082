/*
 * Builds sea charts from markup, lets two frames pass so that the widgets fill their geometry, and
 * then checks the vertices, colours and cloud counts directly. The first tests compare whole
 * geometries: a sheet with its own redraw, and a shadow with the sheet whose seed it was given.
 * The later ones switch on a single layer through OneLayer and split its vertices into rectangles
 * with Quads, so that grid lines and paper pieces can be measured from the inner rectangle.
 * Changes to a widget are followed by RunFrames before its geometry is read.
 */
#include "engine/base/Strings.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/sailing/RoutesViewerBackground.h"
#include "ui/screens/map/sailing/WorldRoutesViewerShadow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    // This is a copy, not a reference: the refill below rewrites the widget's own geometry, and a
    // reference would compare it with itself.
    const UIGeometry first = sheet.Geometry;
    ASSERT_GT(first.VertexCount(), 400) << "a sheet of border, paper, marks, grid and stains";
    // Marking the sheet makes it fill again; otherwise the comparison could pass on geometry that
    // was never redrawn.
    sheet.MarkAsChanged();
    RunFrames(2);
    EXPECT_EQ(sheet.Geometry.Verts, first.Verts);
    EXPECT_EQ(sheet.Geometry.Uvs, first.Uvs);
}

TEST(SeaChart, TheShadowDarkensOnlyItsBandsAndItsCloudsLiveOnTheRight) {
    Node* chart = MakeInterface(Chart);
    auto& shadow = *chart->Find("Shadow")->Get<WorldRoutesViewerShadow>();
    // The two numbers are the widths of the left and the right band, in units from the chart's
    // edges.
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
        // The markup's alpha of hex 80 is 128 / 255, about 0.5.
        EXPECT_LE(x, left + 200 + 0.01f);
        // The shadow's own colour at the chart's edge, nothing where the band ends.
        if (std::abs(x - left) < 0.01f) EXPECT_NEAR(shadow.Geometry.Cols[index].a, 0.5f, 0.02f);
        if (std::abs(x - left - 200) < 0.01f) EXPECT_NEAR(shadow.Geometry.Cols[index].a, 0, 0.01f);
    }
    EXPECT_EQ(shadow.CloudCount(), 0u);

    // The widget covers 900 * 400 = 360000 units, which at a density of 0.00002 makes 7.2 clouds;
    // the expected 8 counts the started one as whole. The right band's width of 300 does not enter
    // into it.
    shadow.Set(200, 300);
    RunFrames(2);
    EXPECT_EQ(shadow.CloudCount(), 8u) << "the density over the whole widget";
    shadow.Set(200, 0);
    RunFrames(2);
    EXPECT_EQ(shadow.CloudCount(), 0u) << "clouds vanish with the right band";
}

// The shadow darkens the very pieces of the sheet beneath it: with the sheet's seed it picks the same side tiles.
TEST(SeaChart, TheShadowsBorderIsTheSheetsPieceForPiece) {
    // The sheet's other layers are switched off because the shadow draws just corners, sides and
    // paper, and the vertex lists are compared whole, order included.
    Node& chart = *MakeInterface(R"(
      <Node size="900 400">
        <Node name="Sheet" anchor="fill">
          <WorldRoutesBackground sprite="bg_map" row-colors="#d8c6a2" on-wave="false" on-scatter="false"
                                 on-compass="false" on-grids="false" on-highlight="false" on-grunge="false"/>
        </Node>
        <Node name="Shadow" anchor="fill"><WorldRoutesViewerShadow sprite="bg_map"/></Node>
      </Node>)");
    auto& sheet = *chart.Find("Sheet")->Get<WorldRoutesBackground>();
    auto& shadow = *chart.Find("Shadow")->Get<WorldRoutesViewerShadow>();
    // The seed is handed over before the frames run, so that the side tiles are already picked
    // from it when the shadow fills.
    shadow.Initialize(sheet.IdentityHash());
    // A left band wider than the chart darkens every piece whole.
    shadow.Set(2000, 0);
    RunFrames(2);
    ASSERT_GT(shadow.Geometry.VertexCount(), 40) << "corners, sides and paper";
    EXPECT_EQ(shadow.Geometry.Verts, sheet.Geometry.Verts);
    EXPECT_EQ(shadow.Geometry.Uvs, sheet.Geometry.Uvs);
}

/// One layer of a sheet, on a widget of 900 by 400: an inner rectangle of 840 by 340.
Node& OneLayer(const char* sheet, const char* layer, const char* more = "") {
    // These must match the names in the widgets' "on-" attributes. A layer that is not in the list
    // switches all nine off and leaves the sheet without geometry.
    const std::string layers[] = {"corner",  "side",  "center",    "wave",  "scatter",
                                  "compass", "grids", "highlight", "grunge"};
    std::string switches;
    for (const std::string& name : layers)
        switches += Concat(" on-", name, "=\"", name == layer ? "true" : "false", "\"");
    return *MakeInterface(Concat(R"(<Node size="900 400"><Node name="Sheet" anchor="fill"><)", sheet,
                                 R"( sprite="bg_map" row-colors="#ff0000 #00ff00 #0000ff")", switches, " ", more,
                                 "/></Node></Node>"));
}

// The bounds of four vertices in a row, with the colour of the first of them; a gradient across
// the piece would not show here.
struct Quad {
    Vector2 Min, Max;
    Color Colour;
};

std::vector<Quad> Quads(const UIGeometry& geometry) {
    std::vector<Quad> quads;
    // Geometry holds four vertices to a rectangle. The bound leaves out an incomplete group at the
    // end, and empty geometry gives an empty list.
    for (std::size_t first = 0; first + 3 < geometry.Verts.size(); first += 4) {
        Quad quad{Vector2(geometry.Verts[first]), Vector2(geometry.Verts[first]), geometry.Cols[first]};
        for (std::size_t index = first; index < first + 4; ++index) {
            quad.Min = glm::min(quad.Min, Vector2(geometry.Verts[index]));
            quad.Max = glm::max(quad.Max, Vector2(geometry.Verts[index]));
        }
        quads.push_back(quad);
    }
    return quads;
}

// The world chart's lines start at the inner rectangle's corner, one band apart, and an archipelago chart's pass
// through its middle; none is drawn at offset 0 or within a unit of the far edge.
TEST(SeaChart, GridLinesStepFromTheirOffsetAndSkipTheEdges) {
    // Offsets are from the inner rectangle's corner. Three bands of 340 / 3 put rows at 113.3 and
    // 226.7. With a grid count of 4 the step is 85, and columns run both ways from the middle at
    // 420: down to 80, as the next would be -5, and up to 760, as the next would be 845, past 840.
    const struct {
        const char* Sheet;
        const char* More;
        std::vector<float> Rows, Columns;
    } sheets[] = {
        {"WorldRoutesBackground", "", {340.f / 3, 680.f / 3}, {}},
        {"UnstableRoutesBackground", "grid-count=\"4\"", {85, 170, 255}, {80, 165, 250, 335, 420, 505, 590, 675, 760}},
    };
    for (const auto& [sheet, more, rows, columns] : sheets) {
        Node& chart = OneLayer(sheet, "grids", more);
        RunFrames(2);
        auto& widget = *chart.Find("Sheet")->Get<RoutesViewerBackground>();
        const Vector2 inner(widget.InnerRect.X, widget.InnerRect.Y);
        std::vector<float> horizontal, vertical;
        for (const Quad& quad : Quads(widget.Geometry)) {
            EXPECT_NEAR(quad.Colour.a, 30.f / 255, 0.01f);
            // A line is about one unit thick, so a piece lower than 1.5 units is a row and the
            // rest are columns.
            if (quad.Max.y - quad.Min.y < 1.5f) {
                horizontal.push_back(quad.Min.y - inner.y);
                EXPECT_NEAR(quad.Min.x, widget.OutterRect.X, 0.01f) << "a line ends on the sheet's outer edge";
            } else {
                vertical.push_back(quad.Min.x - inner.x);
                EXPECT_NEAR(quad.Max.y, widget.OutterRect.YMax(), 0.01f);
            }
        }
        // An empty list stands for the world chart's columns, multiples of 113.3 short of 839, one
        // unit inside the far edge: seven of them, the last at 793.3.
        std::vector<float> wantedColumns = columns;
        if (wantedColumns.empty())
            for (int step = 1; step * 340.f / 3 < 839; ++step) wantedColumns.push_back(step * 340.f / 3);
        // The sizes are asserted first because the loops below index both lists together. Nothing
        // is sorted, so the lines must also be drawn in rising order.
        ASSERT_EQ(horizontal.size(), rows.size()) << sheet;
        ASSERT_EQ(vertical.size(), wantedColumns.size()) << sheet;
        for (std::size_t index = 0; index < rows.size(); ++index) EXPECT_NEAR(horizontal[index], rows[index], 0.01f);
        for (std::size_t index = 0; index < wantedColumns.size(); ++index)
            EXPECT_NEAR(vertical[index], wantedColumns[index], 0.01f) << sheet;
        chart.Destroy();
    }
}

// The paper is cut at every band's edge, each piece in its band's tint; below the inner rectangle it takes the first
// tint and above it the last.
TEST(SeaChart, PaperIsCutIntoTheTintOfEachBand) {
    Node& chart = OneLayer("WorldRoutesBackground", "center");
    RunFrames(2);
    auto& widget = *chart.Find("Sheet")->Get<RoutesViewerBackground>();
    const Color tints[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    const std::vector<Quad> quads = Quads(widget.Geometry);
    ASSERT_FALSE(quads.empty());
    float covered = 0;
    for (const Quad& quad : quads) {
        const float middle = (quad.Min.y + quad.Max.y) / 2 - widget.InnerRect.Y;
        // The clamp gives paper outside the inner rectangle the nearest tint. With bands of 113.3,
        // a piece centred at -10 falls in band -1 and counts as 0, and one at 345 falls in band 3
        // and counts as 2.
        const int band = std::clamp(static_cast<int>(std::floor(middle / widget.GridSize)), 0, 2);
        EXPECT_EQ(quad.Colour, tints[band]) << "a piece at " << middle;
        // The lowest band has no lower limit and the highest no upper one, since the paper reaches
        // beyond the inner rectangle there.
        if (band > 0) EXPECT_GE(quad.Min.y - widget.InnerRect.Y, band * widget.GridSize - 0.01f);
        if (band < 2) EXPECT_LE(quad.Max.y - widget.InnerRect.Y, (band + 1) * widget.GridSize + 0.01f);
        covered += (quad.Max.x - quad.Min.x) * (quad.Max.y - quad.Min.y);
    }
    // The paper's margin is read from the first piece, which must therefore hold the paper's lower
    // left corner; the same margin is assumed on the opposite sides.
    EXPECT_NEAR(covered,
                (widget.WidgetRect.Width - 2 * (quads.front().Min.x - widget.WidgetRect.X)) *
                    (widget.WidgetRect.Height - 2 * (quads.front().Min.y - widget.WidgetRect.Y)),
                1)
        << "the pieces cover the paper once";
}

} // namespace
} // namespace Tarvish::Testing

/*
 * Builds small interfaces from XML, runs a layout over them and compares where the widgets end up
 * and how large the parent becomes. RectLayout is reached through a component that merely holds
 * it, VerticalLayoutWidget through its own node. PlaceOf turns a widget's box into left, top,
 * width and height within its parent, so that expected places read like the layout strings.
 */
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/layout/VerticalLayoutWidget.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Testing {
namespace {

class LayoutHolder : public Component {
    COMPONENT(LayoutHolder, Component)

public:
    // Filled from the layout element that MakeLayout puts inside the component's own.
    RectLayout Layout;
};
DEFINE_COMPONENT(LayoutHolder, Layout);

// Rightwards and downwards from the parent's top-left corner, then the size.
Vector4 PlaceOf(std::string_view name) {
    const UIWidget& widget = Named<UIWidget>(name);
    const Box2 box = widget.BoxIn(widget.GetNode()->Parent());
    const Box2 parent = widget.ParentRect()->LocalBox();
    // Boxes have y pointing up, so the distance from the top is taken between the two upper edges.
    return glm::round(Vector4(box.Min.x - parent.Min.x, parent.Max.y - box.Max.y, box.Size()));
}

RectLayout& MakeLayout(std::string_view layout) {
    return MakeInterface(R"(<Node name="Parent" size="300 100" pivot="top-left"><LayoutHolder>)" + std::string(layout) +
                         R"(</LayoutHolder>
        <Node name="A" size="40 20"/><Node name="B" size="50 30" pivot="bottom-right"/><Node name="C" size="60 10"/>
        <Node name="Text"><UILabel font="mono" raw-text="abcd efgh"/></Node></Node>)")
        ->Get<LayoutHolder>()
        ->Layout;
}

TEST(RectLayout, SharesTheRoomOut) {
    // Each case gives the place of B and then the parent's size. In the first, A leaves 240 of
    // 300, shared 1:2, so B gets 80. A size of -220 means 300 less 220, and 1*:200 sets a least
    // size, 1*:0:20 a greatest. A width or height of 0 fits the parent to its items: 16 + 40 + 8 +
    // 50 + 8 + 60 + 16 = 198. In the last case, items of depth 1 nest in the item before them and
    // stack across the main direction, so B lies 20 down, under A.
    const std::tuple<const char*, Vector4, Vector2> cases[]{
        {R"(<layout items="A 60; B 1*; C 2*"/>)", {60, 0, 80, 30}, {300, 100}},
        {R"(<layout items="A -220; B 50% 50% center"/>)", {80, 25, 150, 50}, {300, 100}},
        {R"(<layout items="A 1*:200; B 1*; C 3*"/>)", {200, 0, 25, 30}, {300, 100}},
        {R"(<layout items="A 1*:0:20; B 1*"/>)", {20, 0, 280, 30}, {300, 100}},
        {R"(<layout pivot="bottom-right" items="A; B"/>)", {250, 70, 50, 30}, {300, 100}},
        {R"(<layout width="0" height="0" gap="8" padding="16 4" items="A; B; C"/>)", {64, 4, 50, 30}, {198, 38}},
        {R"(<layout direction="vertical" width="60" height="0" items="Text auto 100%; B auto 100%"/>)",
         {0, 46, 60, 30},
         {60, 76}},
        {R"(<layout><items><Item widget="B" size="100" breadth="40" padding="5" spacing="7 0 3"/></items></layout>)",
         {12, 8, 90, 30},
         {300, 100}},
        {R"(<layout><items><Item size="70"/><Item/><Item widget="A" depth="1"/><Item widget="B" depth="1"/></items></layout>)",
         {70, 20, 50, 30},
         {300, 100}},
    };
    for (const auto& [xml, placeOfB, parentSize] : cases) {
        MakeLayout(xml).UpdateLayout();
        EXPECT_EQ(PlaceOf("B"), placeOfB) << xml;
        EXPECT_EQ(Named<UIWidget>("Parent").GetSize(), parentSize) << xml;
        // The next case uses the same names, and Named has to find its widgets instead of these.
        Named("Parent").DestroyNow();
    }
}

TEST(RectLayout, HiddenItemsTakeNoRoom) {
    RectLayout& layout = MakeLayout(R"(<layout width="0" gap="8" items="A; B"/>)");
    Named("A").SetActive(false);
    // The gap goes with the hidden item, so the width is B's 50 alone; once both are hidden the
    // height falls to zero too.
    EXPECT_EQ(layout.UpdateLayout(), Vector2(50, 100));
    Named("B").SetActive(false);
    EXPECT_EQ(layout.UpdateLayout(), Vector2());
}

TEST(RectLayout, AsksACallbackOnceAndFollowsItsParent) {
    RectLayout& layout = MakeLayout(R"(<layout direction="vertical" items="A auto 100%; B"/>)");
    std::vector<float> widths;
    layout.AddCompatible(0, {&layout, [&](std::optional<float> width, std::optional<float>) {
                                 // Notes the width it was asked with and answers with a height:
                                 // 6000 / 300 = 20 at first, then 6000 / 100 = 60, which is where
                                 // B begins. One entry for each width shows that repeated frames
                                 // do not ask again.
                                 return Vector2(0, 6000 / widths.emplace_back(width.value()));
                             }});
    layout.UpdateOnSizeChange();
    Named<UIWidget>("Parent").SetWidth(100);
    RunFrames(2);
    EXPECT_EQ(widths, (std::vector{300.f, 100.f}));
    EXPECT_EQ(PlaceOf("B").y, 60);
}

TEST(VerticalLayout, FlowsIntoRowsAsHighAsTheirTallest) {
    MakeInterface(
        R"(<Node name="Flow" size="200"><VerticalLayoutWidget padding="10 0" spacing="5 4" child-alignment="center-top" resize-widget-height="true"/>
        <Node name="A" size="60 40"/><Node size="500" active="false"/><Node name="B" size="60 20"/><Node name="C" size="60 20"/></Node>)");
    // Padding leaves 180 across. A and B take 60 + 5 + 60 = 125, and C would make it 190, so it
    // starts a second row: 40 + 4 + 20 = 64 high. The inactive node takes no room.
    EXPECT_EQ(Named<VerticalLayoutWidget>("Flow").UpdateLayout(), Vector2(200, 64));
    EXPECT_EQ(Named<UIWidget>("Flow").Height(), 64);
    EXPECT_EQ(PlaceOf("C"), Vector4(70, 44, 60, 20));
}

TEST(VerticalLayout, StretchesPooledCellsOverItsWidth) {
    MakeInterface(
        R"(<Node name="Grid" size="250"><VerticalLayoutWidget prefab="Cell" spacing="10" child-force-expand-width="true"/>
        <Node name="Cell" size="100 50"/></Node>)");
    auto& grid = Named<VerticalLayoutWidget>("Grid");
    grid.SetGrids<UIWidget>(std::vector{"A", "B", "C"},
                            [](const char* name, UIWidget* cell, int) { cell->GetNode()->Name = name; });
    // Two cells of 100 and a gap fit into 250 and stretch to 120 each. Their height grows in
    // proportion from 50 to 60, which gives 60 + 10 + 60 = 130.
    EXPECT_NEAR(grid.UpdateLayout().y, 130, 0.01f);
    EXPECT_EQ(PlaceOf("B"), Vector4(130, 0, 120, 60));
    EXPECT_EQ(PlaceOf("C"), Vector4(0, 70, 120, 60));
}

} // namespace
} // namespace Tarvish::Testing

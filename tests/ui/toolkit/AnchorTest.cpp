/*
 * Checks where anchored nodes come to rest, mostly by building a small template with MakeInterface
 * and comparing world edges with numbers worked out by hand. The page stands centred on the
 * world's origin, so a node of 400 by 200 reaches from -200 to 200 and from -100 to 100. Further
 * tests cover when anchors are worked out again, how change callbacks are gathered, the portrait
 * alternatives and the numbering of depths. Several of them turn the shared root or the screen
 * upright and put it back before they end, because later tests count on the usual 1280 by 720.
 */
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/layout/PortraitLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {
namespace {

// Left, bottom, right, top in the world.
Vector4 EdgesOf(std::string_view name) {
    // The two corners fill the vector in order, so x, y, z and w are left, bottom, right and top
    // where a test reads a single edge.
    const Box2 box = Named<UIRect>(name).BoxIn(nullptr);
    return {box.Min, box.Max};
}

TEST(Anchors, EveryFormOfTheShorthandPlacesItsNode) {
    // Offsets count inwards from an edge: "fill 1 2 3 4" gives left -200+1, bottom -100+2, right
    // 200-3 and top 100-4. Against another node they are a gap: Icon spans -15 to 15, so
    // "top=Icon+5" puts the top at -15-5 = -20, and "left=Icon+12" puts the left at 15+12 = 27. A
    // percentage is measured from the edge's own side: "right=25%+4" is 200-100-4 = 96. What an
    // anchor leaves open comes from Box's size, 41 by 20, whose odd width explains the halves
    // under "center".
    const std::pair<const char*, Vector4> cases[]{
        {"fill", {-200, -100, 200, 100}},           {"fill 24 8", {-176, -92, 176, 92}},
        {"fill 1 2 3 4", {-199, -98, 197, 96}},     {"top-right -8 -8", {151, 72, 192, 92}},
        {"center", {-20.5f, -10, 20.5f, 10}},       {"fill-top 16 8", {-184, 72, 184, 92}},
        {"fill-left", {-200, -100, -159, 100}},     {"fill 10 top=Icon+5", {-190, -90, 190, -20}},
        {"left=Icon+12 y=Icon", {27, -10, 68, 10}}, {"right=25%+4 bottom=Icon.center-2", {55, -2, 96, 18}},
        {"fill -2 of Icon", {-17, -17, 17, 17}},    {"bottom-left of screen", {-640, -360, -599, -340}},
    };
    for (const auto& [anchor, edges] : cases) {
        // Icon comes after Box, so an anchor that names it refers to a node further on in the
        // template.
        Node* page = MakeInterface(std::string(R"(<Node size="400 200"><Node name="Box" size="41 20" anchor=")") +
                                   anchor + R"("/><Node name="Icon" size="30"/></Node>)");
        EXPECT_EQ(EdgesOf("Box"), edges) << anchor;
        // Without this the next case would have a second "Box" in the scene for EdgesOf to find.
        page->DestroyNow();
    }
}

TEST(Anchors, MistakesInATemplateNameTheirLine) {
    for (const char* node :
         {R"(<Node anchor="middle"/>)", R"(<Node anchor="top 4"/>)", R"(<Node anchor="left=Nobody"/>)",
          R"(<Node size="big"/>)", R"(<Node tween="alpha 0 1"/>)", R"(<Node><UISprite sprite="no_such"/></Node>)",
          R"(<Node><UILabel style="no_such"/></Node>)", R"(<Node clip="4"><UISprite/></Node>)"}) {
        // The line break after the outer tag puts the faulty node on the template's second line,
        // which is the line the error has to name. A template with a mistake yields no node at
        // all.
        EXPECT_FALSE(MakeInterface(std::string("<Node>\n") + node + "</Node>")) << node;
        EXPECT_NE(TakeErrors().find(".xml:2"), std::string::npos) << node;
    }
}

TEST(Anchors, FollowTheirTargetsAtOnceAndOtherwiseLeaveTheNodeAlone) {
    MakeInterface(R"(<Node name="Card" size="400 200" active="false">
        <Node name="Below" size="50" anchor="left=0 top=Text+10"/>
        <Node name="Text" anchor="fill-top"><UILabel raw-text="one two three four"/></Node></Node>)");
    // Text is one line of 20 at the top of the card, so Below starts at 100-20-10 = 70, although
    // the card is inactive and no frame has run.
    EXPECT_EQ(EdgesOf("Below").w, 70) << "before it has ever been active";
    Named<UIWidget>("Card").SetWidth(100);
    // At a width of 100 the words wrap and the label grows to 46, again without a frame. Below
    // follows to 100-46-10 = 44, and its left edge goes to the card's new one at -50.
    EXPECT_EQ(Named<UILabel>("Text").Height(), 46);
    EXPECT_EQ(EdgesOf("Below"), Vector4(-50, -6, 0, 44));

    Named("Card").SetActive(true);
    RunFrames();
    // The targets stand still from here on, so a position given in code must survive the next
    // frame and not be pulled back to the anchor.
    Named("Below").SetLocalPosition({});
    RunFrames();
    EXPECT_EQ(Named("Below").LocalPosition(), Vector3());
}

TEST(Anchors, ThoseSetInCodeWaitToBeAskedAndTakeASizeAlong) {
    MakeInterface(
        R"(<Node name="Card" size="400 200"><Node name="Box" size="10"/><Node name="Other" size="10"/></Node>)");
    auto& box = Named<UIWidget>("Box");
    // The rectangle counts from the card's top-left corner, with y downwards: left -200+10 = -190,
    // top 100-20 = 80, then 100 to the right and 50 down.
    box.SetScreenRect(10, 20, 100, 50);
    EXPECT_EQ(EdgesOf("Box"), Vector4(-190, 30, -90, 80));
    // An odd width settles on the even one below it, whether the widget grows from 100 to 101 or
    // shrinks from 102 to 101. The anchors take the new size along instead of restoring the old
    // one.
    for (const auto& [asked, kept] : {std::pair{101, 100}, {103, 102}, {101, 100}}) {
        box.SetWidth(asked);
        box.UpdateAnchors();
        EXPECT_EQ(box.Width(), kept) << asked;
    }
    // The card's left edge moves from -200 to -100. An anchor set in code doesn't follow by
    // itself, even after a frame; once asked, it lands at -100+10 = -90.
    Named<UIWidget>("Card").SetWidth(200);
    RunFrames();
    EXPECT_EQ(EdgesOf("Box").x, -190);
    box.UpdateAnchors();
    EXPECT_EQ(EdgesOf("Box").x, -90);

    // Each of the two now hangs from the other, so updating must not chase the pair round without
    // end.
    Named<UIWidget>("Other").SetAnchor(box.GetNode(), 0, 0, 0, 0);
    box.SetAnchor(&Named("Other"), 0, 0, 0, 0);
    EXPECT_EQ(EdgesOf("Box"), EdgesOf("Other")) << "a circle of anchors comes to rest";
}

TEST(Anchors, APinnedWidgetGrowsAwayFromItsPinAndSaysSoOnce) {
    MakeInterface(R"(<Node size="400 200"><Node name="Box" size="40" anchor="top-right"/></Node>)");
    auto& box = Named<UIWidget>("Box");
    int changes = 0;
    box.AddOnChange(&box, [&] { ++changes; });
    // Top and right stay pinned at 100 and 200, so the final 60 by 100 reaches left to 140 and
    // down to 0. Both size changes fall before the next frame and are reported together.
    box.SetDimensions(60, 80);
    box.SetHeight(100);
    RunFrames(3);
    EXPECT_EQ(EdgesOf("Box"), Vector4(140, 0, 200, 100));
    EXPECT_EQ(changes, 2) << "once on subscribing, once for the frame";
    // Another pivot changes the point the node is held by, not the place where the rectangle
    // stands.
    box.SetPivot(Pivot::BottomLeft);
    EXPECT_EQ(EdgesOf("Box"), Vector4(140, 0, 200, 100));
}

TEST(Anchors, AWidgetLentToAPanelElsewhereHearsOfThatPanelsMoves) {
    MakeInterface(R"(<Node size="400 200"><Node name="Box" size="40"/><Node name="Overlay"><UIPanel depth="5"/></Node>
        </Node>)");
    auto& box = Named<UIWidget>("Box");
    Node& overlay = Named("Overlay");
    int changes = 0;
    box.AddOnChange(&box, [&] { ++changes; });
    // Box stays where it is in the tree and is no child of Overlay, so it can hear of that panel's
    // moves only through being drawn by it.
    box.SetDrawPanel(&Named<UIPanel>("Overlay"));
    RunFrames(2);
    // Subscribing and being lent may both report a change; the count starts afresh once these have
    // settled.
    changes = 0;
    overlay.SetLocalPosition({30, 0, 0});
    RunFrames(2);
    EXPECT_EQ(changes, 1) << "the panel that draws it moved";
    RunFrames(2);
    EXPECT_EQ(changes, 1) << "and then stood still";

    box.SetDrawPanel(nullptr);
    RunFrames(2);
    changes = 0;
    overlay.SetLocalPosition({60, 0, 0});
    RunFrames(2);
    EXPECT_EQ(changes, 0) << "given back, it hears nothing more of that panel";
}

TEST(Anchors, ThePortraitAlternativeComesAndGoesWithTheRoot) {
    MakeInterface(R"(<Node anchor="fill">
        <Node name="Side" size="300 auto" anchor="fill-right" portrait-size="auto 200" portrait-anchor="fill-bottom"/>
        <Node name="Menu" active="false" portrait-active="true"/></Node>)");
    UIRoot& root = *UIRoot::List().front();
    // The first pass turns the root upright and the second turns it back, so both directions are
    // tested and the root ends as it began.
    for (const bool portrait : {true, false}) {
        std::swap(root.ManualWidth, root.ManualHeight);
        // The screen has half as many pixels again as the root has units, so edges measured in
        // pixels would not match the expected ones.
        Screen::SetResolution(root.ManualWidth * 3 / 2, root.ManualHeight * 3 / 2);
        RunFrames();
        // Upright, Side lies along the bottom, 200 high from -640 to -440. Otherwise it stands at
        // the right, 300 wide from 340 to 640.
        EXPECT_EQ(EdgesOf("Side"), portrait ? Vector4(-360, -640, 360, -440) : Vector4(340, -360, 640, 360));
        EXPECT_EQ(Named("Menu").IsActive(), portrait);
    }
    Screen::SetResolution(1280, 720);
}

TEST(Anchors, AHiddenNodeSettledUprightKeepsWhatCodeGaveItBeforeItFirstShows) {
    Node* page = MakeInterface(R"(<Node anchor="fill">
        <Node name="Hidden" active="false"><Node name="Side" size="300 100" portrait-size="200 50"/></Node></Node>)");
    UIRoot& root = *UIRoot::List().front();
    std::swap(root.ManualWidth, root.ManualHeight);
    Screen::SetResolution(root.ManualWidth, root.ManualHeight);
    RunFrames();
    // Side is under an inactive node, so its portrait size is applied by this call and not left
    // until it is shown.
    PortraitLayout::Settle(*page);
    EXPECT_EQ(Named<UIWidget>("Side").LocalSize(), Vector2(200, 50)) << "the upright size at once";
    // Set after settling and before the first showing. If showing the node applied the portrait
    // size again, the 120 by 40 would be lost.
    Named<UIWidget>("Side").SetDimensions(120, 40);
    Named("Hidden").SetActive(true);
    RunFrames();
    EXPECT_EQ(Named<UIWidget>("Side").LocalSize(), Vector2(120, 40));
    std::swap(root.ManualWidth, root.ManualHeight);
    Screen::SetResolution(1280, 720);
}

TEST(Depths, AreRenumberedAndShiftedWithoutChangingTheOrder) {
    Node* page = MakeInterface(R"(<Node><UIPanel depth="3"/><Node name="Inner"><UIPanel/></Node>
        <Node name="A" depth="5"><Node name="B" size="9"/></Node><Node name="C" depth="9"/><Node name="D" depth="20"/></Node>)");
    // One more than the highest widget depth on the page, which is D's 20.
    EXPECT_EQ(TesselTools::CalculateNextDepth(page), 21);
    TesselTools::NormalizeWidgetDepths(page);
    // Gaps close but ties stay: B, which names no depth, comes out level with A, and 9 and 20
    // become 1 and 2.
    for (const auto& [name, depth] : {std::pair{"A", 0}, {"B", 0}, {"C", 1}, {"D", 2}})
        EXPECT_EQ(Named<UIWidget>(name).GetDepth(), depth) << name;
    // The children go along, so B rises above D together with A.
    TesselTools::BringForward(&Named("A"));
    EXPECT_GT(Named<UIWidget>("B").GetDepth(), Named<UIWidget>("D").GetDepth());
    TesselTools::AdjustDepth(page, 10);
    // Panels are shifted as well: Inner ends at the 3 of the panel around it plus the 10 added
    // here.
    EXPECT_EQ(Named<UIPanel>("Inner").GetDepth(), 13);
}

} // namespace
} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

// A clip panel stands where a widget of the same placement stands, under a parent that hangs from its centre or from
// its top-left corner: given a pivot of its own, its clip rectangle hangs from the node by that point, as a widget's
// rectangle does, and keeps it when an upright screen gives it another size and back.
TEST(Anchors, AClipPanelStandsWhereAWidgetOfItsPlacementStands) {
    for (const char* parentPivot : {"center", "top-left"})
        for (const char* placement :
             {R"(size="100 50")", R"(size="100 50" pivot="top-left")", R"(size="100 50" pivot="bottom-right")",
              R"(size="100 50" pivot="top" position="20 -30")", R"(anchor="fill 10")",
              R"(size="100 50" anchor="top-left 10 -10")", R"(size="100 50" pivot="top-left" portrait-size="60 40")"}) {
            // Both nodes get the same placement under the same parent and differ only in the clip
            // attribute, so any gap between their edges comes from the panel.
            const std::string cell = Concat(R"(<Node name="Parent" size="300 200" pivot=")", parentPivot, R"(">)",
                                            R"(<Node name="Clip" clip="0" )", placement, "/>",
                                            R"(<Node name="Widget" )", placement, "/></Node>");
            Node* page = MakeInterface(Concat("<Node>", cell, "</Node>"));
            const auto agree = [&](std::string_view when) {
                EXPECT_EQ(EdgesOf("Clip"), EdgesOf("Widget"))
                    << placement << " under a " << parentPivot << " parent" << when;
            };
            agree("");
            UIRoot& root = *UIRoot::List().front();
            // Swapping twice takes the root upright and then back, with a comparison after each
            // turn. The way back matters because a portrait size must give way to the ordinary one
            // again.
            for (const char* when : {" upright", " upright and back"}) {
                std::swap(root.ManualWidth, root.ManualHeight);
                Screen::SetResolution(root.ManualWidth, root.ManualHeight);
                RunFrames();
                agree(when);
            }
            Screen::SetResolution(1280, 720);
            page->DestroyNow();
        }
}

} // namespace
} // namespace Tarvish::Testing

/*
 * Runs less common interface controls on small node trees written as inline XML. A test builds its
 * tree, finds nodes by name, then changes the display, the pointer, a size or a state and compares
 * the positions, sizes, colours or texts that result. Work that happens during a frame needs
 * RunFrames or RunFor between the change and the check. Three small components at the top give the
 * tests fixed sizes, a state table and a sortable key to work with. Expected coordinates count
 * from the centre of a 1280 by 720 screen, so its edges lie at 640 and 360.
 */
#include "Screens.h"

#include "engine/window/Screen.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/inputs/SortableColumnWidget.h"
#include "ui/framework/controls/scrolling/EmptyBoxScrollView.h"
#include "ui/framework/controls/selectables/WidgetStates.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/framework/controls/text/FlavorTextWidget.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/layout/SimpleContainer.h"
#include "ui/framework/screens/LinkedPrefabs.h"
#include "ui/framework/screens/NestedPrefabLinker.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UICursorChangable.h"
#include "ui/screens/playguide/PointTargetWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::Testing {

// A list whose measures are fixed: ten boxes of 50 make 500 of content, and box 3 begins at 3 * 50
// = 150. The scrolling test expects exactly these numbers.
class TenBoxes : public EmptyBoxScrollView {
    COMPONENT(TenBoxes, EmptyBoxScrollView)

    int GetNodeCount() override { return 10; }
    float Size() override { return 50; }
};
DEFINE_COMPONENT(TenBoxes);

// Carries a state table and nothing else, so that a test can fill the table from a template's XML
// and apply its states to the node.
class Lamp : public Component {
    COMPONENT(Lamp, Component)

public:
    WidgetStates States;
};
DEFINE_COMPONENT(Lamp, States);

// A header with an int as its key. Its two colours differ, so that a test can tell a lit caption
// or arrow from an unlit one.
class PriceColumn : public SortableColumnWidget<int> {
    // The base named here is SortableColumnBase, not the SortableColumnWidget<int> that the class
    // derives from directly.
    COMPONENT(PriceColumn, SortableColumnBase)

protected:
    // The order matters: the first colour is for an unsorted caption and an arrow not in use, the
    // second for a sorted caption and the arrow of the current direction.
    StateColors GetStateColor() const override { return {Colors::Gray, Colors::White}; }
};
DEFINE_COMPONENT(PriceColumn);

namespace {

using RareControls = ScreenTest;

TEST_F(RareControls, PortraitLayoutsFollowTheDisplayThereAndBack) {
    UseMobileInterface();
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")", R"(
        <Node name="Wide" portrait-active="false"/><Node name="Tall" active="false" portrait-active="true"/>
        <Node name="Box" size="200 100">
          <RectLayoutComponent is-root="true" on-enable="true">
            <landscape items="A 1* 100%; B 1* 100%"/><portrait direction="vertical" items="A 1* 100%; B 1* 100%"/>
          </RectLayoutComponent>
          <Node name="A" size="10"/><Node name="B" size="10"/>
          <Node name="Free" position="5 5" portrait-position="15 25"/>
          <Node name="Held" size="10" anchor="top-left" portrait-anchor="top-left 10 20"/>
        </Node>)");
    Start();
    const auto place = [](std::string_view name) { return Vector2(Named(name).LocalPosition()); };
    // The last pass goes back to landscape, which shows that the portrait values were not written
    // over the landscape ones.
    for (const bool upright : {false, true, false}) {
        Screen::SetResolution(upright ? 720 : 1280, upright ? 1280 : 720);
        RunFrames(4);
        // Both nodes are given the same portrait offset: Free goes from 5 5 to 15 25, and Held has
        // 10 20 added to its anchor.
        const Vector2 shift = upright ? Vector2(10, 20) : Vector2();
        EXPECT_EQ(Named("Tall").IsActive(), upright);
        EXPECT_EQ(Named("Wide").IsActive(), !upright);
        EXPECT_EQ(place("Free"), Vector2(5) + shift);
        // The top left corner of the 200 by 100 box is at -100, 50. A node of size 10 held inside
        // that corner has its centre 5 in from both sides, at -95, 45.
        EXPECT_EQ(place("Held"), Vector2(-95, 45) + shift);
        // A and B share the box equally: side by side they get 200 / 2 = 100 by 100, stacked they
        // get 200 by 100 / 2 = 50.
        EXPECT_EQ(Named<UIWidget>("A").LocalSize(), upright ? Vector2(200, 50) : Vector2(100));
    }
}

// A component without a portrait layout of its own lays out with its landscape one on a tall display too. Watching its
// parent from its enabling on, it lays out again when the parent's size changes, and only then, once.
TEST_F(RareControls, ALayoutWithoutAPortraitFormFollowsItsParentsSize) {
    UseMobileInterface();
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")", R"(
        <Node name="Box" size="200 100">
          <RectLayoutComponent is-root="true"><landscape items="A 1* 100%; B 1* 100%"/></RectLayoutComponent>
          <Node name="A" size="10"/><Node name="B" size="10"/>
        </Node>)");
    Start();
    Screen::SetResolution(720, 1280);
    RunFrames(4);
    EXPECT_EQ(Named<UIWidget>("A").LocalSize(), Vector2(100)) << "side by side, as in landscape";

    auto& layout = *Named("Box").Get<RectLayoutComponent>();
    int layouts = 0;
    // The layout asks this callback for the size of B, once in a pass, so the counter tells how
    // many passes have run.
    layout.AddCompatible(&Named<UIWidget>("B"), {Forever(), [&](std::optional<float>, std::optional<float>) {
                                                     ++layouts;
                                                     return Vector2(10);
                                                 }});
    // The parent still has the size of the last pass, so neither call may lay out again and the
    // counter stays at 0.
    layout.UpdateOnSizeChange();
    layout.UpdateOnSizeChange();
    const int armed = layouts;
    EXPECT_EQ(armed, 0) << "asked to watch again, in the room that it was laid out in";
    auto& box = Named<UIWidget>("Box");
    box.GetNode()->SetLocalPosition({40, 20, 0});
    RunFrames(2);
    EXPECT_EQ(layouts, armed) << "a move that leaves the size";
    // A new width must cause exactly one more pass, and A then gets half of it, 300 / 2 = 150.
    box.SetDimensions(300, 100);
    RunFrames(2);
    EXPECT_EQ(layouts, armed + 1);
    EXPECT_EQ(Named<UIWidget>("A").LocalSize(), Vector2(150, 100));
}

// A template's container names its nodes; values set while running are kept beside them, and a value read before it was
// set is the default, kept from then on. A component is looked for again once the one found before is gone.
TEST_F(RareControls, AContainerNamesNodesAndKeepsValues) {
    auto& container = *MakeInterface(R"(<Node name="Button" size="100">
        <SimpleContainer><nodes><Item key="Icon">Icon</Item></nodes></SimpleContainer>
        <Node name="Icon" size="20"><UISprite sprite="white"/></Node><Node name="Label"><UILabel/></Node></Node>)")
                           ->Get<SimpleContainer>();
    EXPECT_EQ(container.Get(), container.GetNode());
    EXPECT_EQ(container.Get(""), container.GetNode());
    EXPECT_EQ(container.Get("Icon"), &Named("Icon"));
    // Label is in the tree but not listed under nodes, and the container does not search the tree
    // for a name it lacks.
    EXPECT_EQ(container.Get("Label"), nullptr);

    container.Set("Label", &Named<UILabel>("Label"));
    container.Set("Count", 3);
    EXPECT_EQ(container.Get("Label"), &Named("Label")) << "a component is kept as its node";
    EXPECT_TRUE(container.Has("Label") && container.Has("Count"));
    EXPECT_EQ(container.GetValue<int>("Count"), 3);
    // Count holds an int. Asked for as a float it counts as not found, and the caller's default
    // comes back instead of a converted 3.
    EXPECT_EQ(container.GetValue<float>("Count", 2.5f), 2.5f) << "a value of another type";

    EXPECT_FALSE(container.Has("Tint"));
    // With no default given, a missing colour reads as Clear. The read also stores it, so Has
    // changes its answer afterwards.
    EXPECT_EQ(container.GetValue<Color>("Tint"), Colors::Clear);
    EXPECT_TRUE(container.Has("Tint")) << "the default read is kept";
    container.Set("Tint", Colors::White);
    EXPECT_EQ(container.GetValue<Color>("Tint"), Colors::White);

    auto* first = container.Get<UISprite>("Icon");
    ASSERT_EQ(first, Named("Icon").Get<UISprite>());
    EXPECT_EQ(container.Get<UILabel>("Icon"), nullptr);
    first->Destroy();
    // The destroyed sprite is gone once a frame has run. The next lookup must then give null and
    // not the pointer found earlier.
    RunFrames(1);
    EXPECT_EQ(container.Get<UISprite>("Icon"), nullptr);
    auto* second = Named("Icon").Add<UISprite>();
    EXPECT_EQ(container.Get<UISprite>("Icon"), second);
}

TEST_F(RareControls, TheFreeAreaGoesRoundVisibleMasks) {
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")",
              R"(<Node name="Bar" size="100" anchor="fill-bottom"><ScreenAreaMask/></Node>)");
    Start();
    // Runs two frames before reading, so that the manager has taken in the latest change to the
    // bar, and returns the height of the lowest point of the free area's outline.
    const auto lowest = [] {
        RunFrames(2);
        return std::ranges::min(ScreenAreaManager::Instance()->GetPoints(), {}, [](Vector2 point) { return point.y; })
            .y;
    };
    // The screen ends at -360 and the bar takes 100 from there, which leaves -260. A height of 200
    // leaves -160, and a bar with no alpha gives the whole screen back.
    EXPECT_EQ(lowest(), -260);
    Named<UIWidget>("Bar").SetHeight(200);
    EXPECT_EQ(lowest(), -160);
    Named<UIWidget>("Bar").SetAlpha(0);
    EXPECT_EQ(lowest(), -360);
}

// Follows two masks through the manager's three lists. The plain bar counts as covered for names
// and bubbles alike, while the button, with its border off and its bubbles-only flag on, may
// appear in the bubbles' list alone.
TEST_F(RareControls, MasksThatOnlyBubblesKeepOffLeaveTheNamesAndTheBorderBe) {
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")",
              R"(<Node name="Bar" size="100" anchor="fill-bottom"><ScreenAreaMask/></Node>
                 <Node name="Button" size="80" anchor="center"><ScreenAreaMask border="false" bubbles-only="true"/></Node>)");
    Start();
    RunFrames(2);
    const ScreenAreaManager& area = *ScreenAreaManager::Instance();
    // The box is taken in the space of the UI root, the space of the manager's boxes, since holds
    // looks for an exactly equal box.
    const Box2 button = Named<UIWidget>("Button").BoxIn(UIManager::GetUIRoot()->GetNode());
    const auto holds = [&](const std::vector<Box2>& boxes) { return std::ranges::count(boxes, button) > 0; };
    EXPECT_TRUE(holds(area.CoveredForBubbles()));
    EXPECT_FALSE(holds(area.Covered())) << "the names under the button stay";
    EXPECT_FALSE(holds(area.Shaping()));
    EXPECT_EQ(area.CoveredForBubbles().size(), 2u) << "the bar too";
    EXPECT_EQ(area.Covered().size(), 1u);
}

TEST_F(RareControls, FarTargetMarkersStandClearOfTheHudWithinTheScreen) {
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")",
              R"(<Node name="Map" size="240 200" anchor="top-right -16 -16"><ScreenAreaMask/></Node>)");
    Start();
    RunFrames(2);
    const Box2 map = Named<UIWidget>("Map").BoxIn(UIManager::GetUIRoot()->GetNode());
    // Goes round the whole circle in steps of 3 degrees, 120 directions, so that some point at the
    // map's corner and others well away from it.
    for (int angle = 0; angle < 360; angle += 3) {
        const std::optional<Vector2> edge = PointTargetWidget::EdgePoint(static_cast<float>(angle));
        ASSERT_TRUE(edge) << angle;
        EXPECT_FALSE(map.Contains(*edge)) << angle;
        // Pulled in from the screen's edges, so that the marker shows whole.
        EXPECT_LE(std::abs(edge->x), 640 - 40) << angle;
        // Half the screen is 640 by 360, so a margin of 40 keeps the points within 600 across and
        // 320 up or down.
        EXPECT_LE(std::abs(edge->y), 360 - 40) << angle;
    }
    // Away from the map the border is the screen's own.
    EXPECT_NEAR(PointTargetWidget::EdgePoint(270)->y, -310, 1);
}

TEST_F(RareControls, FarTargetMarkersStandOffThePanelsCornersTheBorderRoundsAcross) {
    // The player's block with a card of to-dos under it, the minimap, and a row of buttons at the foot, two of them
    // level: each corner that juts into the free area has the border's rounding run across it.
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")",
              R"(<Node name="Block" size="256 160" anchor="top-left 16 -16"><ScreenAreaMask/></Node>
                 <Node name="Card" size="300 120" anchor="top-left 16 -190"><ScreenAreaMask/></Node>
                 <Node name="Map" size="216" anchor="top-right -100 -16"><ScreenAreaMask/></Node>
                 <Node name="Menu" size="64" anchor="bottom-left 16 16"><ScreenAreaMask/></Node>
                 <Node name="Emotion" size="56" anchor="bottom-left 96 24"><ScreenAreaMask/></Node>
                 <Node name="Chat" size="56" anchor="bottom-left 160 24"><ScreenAreaMask/></Node>)");
    Start();
    RunFrames(2);
    for (const char* name : {"Block", "Card", "Map", "Menu", "Emotion", "Chat"}) {
        const Box2 panel = Named<UIWidget>(name).BoxIn(UIManager::GetUIRoot()->GetNode());
        // Half degrees give 720 directions for a panel. The rounding spans few degrees at a
        // corner, and a coarser step could pass over it.
        for (float angle = 0; angle < 360; angle += 0.5f) {
            const std::optional<Vector2> edge = PointTargetWidget::EdgePoint(angle);
            ASSERT_TRUE(edge) << angle;
            // The round marker, 72 across, clear of it.
            EXPECT_GE(glm::distance(glm::clamp(*edge, panel.Min, panel.Max), *edge), 35)
                << "towards " << angle << " degrees a marker at " << edge->x << "," << edge->y << " on the " << name;
        }
    }
}

TEST_F(RareControls, WidgetsSizeThemselves) {
    MakeInterface(R"(<Node name="Holder" size="10">
        <UIAutoResizeWidget components="A B" left-margin="4" top-margin="6"/>
        <Node name="A" size="20" position="-30 0"/><Node name="B" size="40" position="30 10"/></Node>)");
    // A spans -40 to -20 across and -10 to 10 up, B 10 to 50 and -10 to 30. Together they are 90
    // by 40, and the margins of 4 and 6 make 94 by 46 in place of the holder's own 10.
    EXPECT_EQ(Named<UIWidget>("Holder").LocalSize(), Vector2(94, 46));
}

// A grip that lies outside a view hands it the drags it takes, as the music sheet's ground does to its notes.
TEST_F(RareControls, AGripBesideAViewDragsIt) {
    MakeInterface(R"(<Node size="300"><Node name="Down" scroll="vertical" size="300"><Node size="300 900"/></Node>
        <Node name="Grip" size="200" position="-400 0" collider="true"><DragForwarder scroll-view="Down"/></Node></Node>)");
    // The grip spans -500 to -300 and the view -150 to 150, so the pointer is not over the view
    // and the movement can come only through the forwarder. The bound of 40 is half the drag,
    // which leaves room for how the view follows.
    Drag(ScreenCenterOf(Named("Grip")), {0, 80});
    EXPECT_GT(Named("Down").LocalPosition().y, 40);
    // Drag leaves the button held, so it is let go here, after the position has been read.
    Release();
}

TEST_F(RareControls, AViewOfBoxesScrollsOverThem) {
    auto& view = *MakeInterface(R"(<Node extends="ui/controls/list"><TenBoxes/></Node>)")->Get<TenBoxes>();
    view.ResetPosition();
    view.MoveToNode(3);
    RunFrames(2);
    EXPECT_EQ(view.MaxOffset(), 500 - view.ViewLength());
    // Moving to node 3 puts the start of that box at the start of the view: 3 * 50 = 150. The
    // index is then read back from the offset.
    EXPECT_EQ(view.CurrentOffset(), 150);
    EXPECT_EQ(view.GetCurrentNodeIndex(), 3);
}

// Over any text field the PC's mouse pointer takes the look of typing, as over the chat's line.
TEST_F(RareControls, ATextFieldAsksForTheTypingPointer) {
    Node& field = *MakeInterface(R"(<Node extends="ui/controls/input"/>)");
    // The search starts at the inner Text node and climbs, so the component that answers for the
    // pointer may sit on the field itself.
    const auto* changable = field.Find("Text")->GetInParents<IUICursorChangable>();
    ASSERT_NE(changable, nullptr);
    EXPECT_TRUE(changable->IsCursorChangable());
    EXPECT_EQ(changable->SpecifiedCursor(), GameCursorType::Chatting);
}

// A marker that glides takes the shapes between the widget it marked and the next, and ends under the next.
TEST_F(RareControls, AMarkerGlidesFromOneWidgetToTheNext) {
    MakeInterface(
        R"(<Node size="400"><Node name="A" size="40" position="-100 0"/><Node name="B" size="80 40" position="100 0"/>
        <Node name="Marker" active="false"><UISprite sprite="white"/><SelectionMarker glide-seconds="0.2"/></Node></Node>)");
    auto& marker = *Named("Marker").Get<SelectionMarker>();
    // The first widget gives the glide its starting place and shape; the second Set then has
    // something to move away from.
    marker.Set(Named<UIWidget>("A"));
    RunFrames(1);
    marker.Set(Named<UIWidget>("B"));
    // This is half of the 0.2 seconds, so the marker must be between the widths of 40 and 80 and
    // at least 20 past the centre of A and short of that of B. The bounds are wide, so the exact
    // curve of the glide does not matter.
    RunFor(0.1);
    const auto& shape = Named<UIWidget>("Marker");
    EXPECT_GT(shape.Width(), 40);
    EXPECT_LT(shape.Width(), 80);
    EXPECT_GT(ScreenCenterOf(Named("Marker")).x, ScreenCenterOf(Named("A")).x + 20) << "on its way";
    EXPECT_LT(ScreenCenterOf(Named("Marker")).x, ScreenCenterOf(Named("B")).x - 20);
    // Brings the time to 0.3 seconds, past the end of the glide. By then the marker must be a
    // child of B with the size of B.
    RunFor(0.2);
    EXPECT_EQ(Named("Marker").Parent(), &Named("B"));
    EXPECT_EQ(shape.LocalSize(), Vector2(80, 40));
    EXPECT_LT(glm::distance(ScreenCenterOf(Named("Marker")), ScreenCenterOf(Named("B"))), 1);
}

TEST_F(RareControls, AHintShowsAfterARestForAWhile) {
    Node& node = *MakeInterface(R"(<Node size="100"><Node name="Hint"/>
        <TargetActivatorOnHover target="Hint" threshold="0.5" duration="1" is-follow-mouse="true" cursor-offset="8 0"/></Node>)");
    MoveMouse(ScreenCenterOf(node) + Vector2(10, 20));
    EXPECT_FALSE(Named("Hint").IsActive());
    // The hint waits 0.5 seconds with the pointer at rest. After 0.6 it shows, and one second more
    // makes 1.6, past the 0.5 + 1 at which it hides again.
    RunFor(0.6);
    EXPECT_TRUE(Named("Hint").IsActive());
    // The pointer rests 10, 20 from the node's centre, and the cursor offset of 8, 0 puts the hint
    // at 18, 20.
    EXPECT_LT(glm::distance(Named("Hint").LocalPosition(), {18, 20, 0}), 1);
    RunFor(1);
    EXPECT_FALSE(Named("Hint").IsActive());
}

TEST_F(RareControls, AFlavorTextMovesOnByAClickOnceItIsTyped) {
    Node& node = *MakeInterface(R"(<Node size="200" collider="true">
        <FlavorTextWidget flavor-text-label="Text" flavor-texts="the first; the second" flavor-text-speed="0.1"/>
        <Node name="Text"><UILabel/></Node></Node>)");
    const UILabel& label = Named<UILabel>("Text");
    const std::string first = label.GetText();
    // This click comes while the text is still being typed and must not move on to the next one.
    Click(node);
    EXPECT_EQ(label.GetText(), first);
    RunFor(2);
    Click(node);
    EXPECT_NE(label.GetText(), first);
    // The list is split at the semicolon, and the space after it must not stay at the front of the
    // second text.
    EXPECT_TRUE(label.GetText().starts_with("the"));
}

TEST_F(RareControls, LinkedTemplatesAndStateTablesComeFromXml) {
    WriteContent("ui/lamp.xml", R"(<Node name="lamp" size="10"><Lamp><states><items><Item widget="."><states>
        <Item color="#ff0000"/><Item alpha="0.5" scale="2"/></states></Item></items></states></Lamp></Node>)");
    Node& holder = *MakeInterface(R"(<Node/>)");
    LinkedPrefabs linked(&holder, {"ui/lamp"});
    // FindMade does not load anything itself, so nothing is found before Load.
    EXPECT_FALSE(linked.FindMade<Lamp>());
    linked.Load();
    // A second Load must not make a second copy, which the child count of 1 confirms.
    linked.Load();
    EXPECT_EQ(holder.ChildCount(), 1);
    // State 0 turns the lamp red. State 1 sets alpha and scale but no colour, so the red stays.
    // State 7 is past the two entries and must leave that result standing.
    for (const int state : {0, 1, 7}) linked.FindScript<Lamp>()->States.Apply(state);
    EXPECT_EQ(Named<UIWidget>("lamp").GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Named("lamp").LocalScale().x, 2);
}

// The shared template's own depths count from the placeholder's place, so that it draws there and not under the screen.
TEST_F(RareControls, ANestedTemplateDrawsAtItsPlaceholdersDepthAndTakesItsRoom) {
    WriteContent("ui/strip.xml", R"(<Node name="Strip" size="10">
        <Node name="Mark" size="10" depth="3"/><Node name="Follows" size="10"/>
        <Node name="Inner"><UIPanel depth="1"/><Node name="InnerMark" size="10" depth="4"/></Node></Node>)");
    MakeInterface(R"(<Node name="Screen"><UIPanel depth="10"/>
        <Node name="Place" size="120 40" depth="5"><NestedPrefabLinkerBase prefab="ui/strip" panel-depth-offset="2"/>
        </Node></Node>)");
    auto& linker = *Ref(Named("Place").Get<NestedPrefabLinkerBase>());
    const auto depth = [](std::string_view name) { return Named<UIWidget>(name).GetDepth(); };
    // Mark has 5 + 3 = 8 and Follows, without a depth of its own, the placeholder's 5. InnerMark
    // keeps its 4, as it counts within the inner panel. That panel gets the screen's 10, the
    // offset of 2 and its own 1, which is 13.
    EXPECT_EQ(std::tuple(depth("Mark"), depth("Follows"), depth("InnerMark"), Named<UIPanel>("Inner").GetDepth()),
              std::tuple(8, 5, 4, 13));

    // Without a given width the instance takes the placeholder's 120 by 40. A width of 300
    // replaces the first number and leaves the height.
    const std::pair<std::optional<float>, Vector2> sizes[] = {{{}, {120, 40}}, {300, {300, 40}}};
    for (const auto& [width, size] : sizes) EXPECT_EQ(linker.UpdateLayout(width, {}), size);
    linker.LinkedNode()->SetActive(false);
    EXPECT_EQ(linker.UpdateLayout(300, 50), Vector2()) << "a hidden instance takes no room";
    // The zero is only what the layout is told: the placeholder keeps the 300 by 40 of the last
    // pass with a visible instance.
    EXPECT_EQ(Named<UIWidget>("Place").LocalSize(), Vector2(300, 40));

    MakeInterface(R"(<Node name="Empty" size="120 40"><NestedPrefabLinkerBase/></Node>)");
    auto& empty = *Ref(Named("Empty").Get<NestedPrefabLinkerBase>());
    // With no template named, the placeholder's 120 by 40 does not count. It asks for nothing, or
    // for the width it is given with a height of 0.
    EXPECT_EQ(std::pair(empty.UpdateLayout({}, {}), empty.UpdateLayout(300, {})),
              std::pair(Vector2(), Vector2(300, 0)));

    // A placeholder without a size of its own is as large as what it holds.
    WriteContent("ui/badge.xml", R"(<Node name="Badge" size="120 40"/>)");
    MakeInterface(R"(<Node name="Bare"><NestedPrefabLinkerBase prefab="ui/badge"/></Node>)");
    auto& bare = *Ref(Named("Bare").Get<NestedPrefabLinkerBase>());
    EXPECT_EQ(std::pair(bare.UpdateLayout({}, {}), bare.UpdateLayout(300, {})),
              std::pair(Vector2(120, 40), Vector2(300, 40)));
}

TEST_F(RareControls, ASortableHeaderTurnsItsArrowsAndReportsItsKey) {
    MakeInterface(R"(<Node><PriceColumn label="Caption" up-sprite="Up" down-sprite="Down"/>
        <Node name="Caption"><UILabel text="Price"/></Node>
        <Node name="Up" position="0 6 0"><UISprite/></Node><Node name="Down" position="0 -6 0"><UISprite/></Node></Node>)");
    RunFrames(2);
    // The node that carries the header has no name, so it is reached through its caption.
    auto& column = *Ref(Named("Caption").Parent()->Get<PriceColumn>());
    column.Value = 7;
    std::vector<int> clicked;
    column.Clicked.Add(&column, [&clicked](const int& key) { clicked.push_back(key); });
    const auto& caption = Named<UILabel>("Caption");
    const auto& up = Named<UISprite>("Up");
    const auto& down = Named<UISprite>("Down");

    // The arrows stand 10 past half the printed caption, and keep their height.
    const auto arrowsAt = [&caption] { return caption.PrintedSize().x / 2 + 10; };
    EXPECT_FLOAT_EQ(up.GetNode()->LocalPosition().x, arrowsAt());
    EXPECT_EQ(up.GetNode()->LocalPosition().y, 6);
    const float before = up.GetNode()->LocalPosition().x;
    // A longer caption must push the arrows outwards at once, since no frame runs before the
    // check.
    column.SetText("Price per unit");
    EXPECT_GT(up.GetNode()->LocalPosition().x, before);
    EXPECT_FLOAT_EQ(down.GetNode()->LocalPosition().x, arrowsAt());
    EXPECT_EQ(down.GetNode()->LocalPosition().y, -6);

    EXPECT_EQ(caption.GetColor(), Colors::Gray);
    using State = SortableColumnBase::State;
    // From its unsorted start the header goes to ascending, and from then on it swaps between the
    // two directions without passing through None.
    for (const State expected : {State::Ascending, State::Descending, State::Ascending}) {
        // NextState changes the header as well as returning the new state, so it is called once in
        // a pass and the colours below belong to that call.
        EXPECT_EQ(column.NextState(), expected);
        EXPECT_EQ(caption.GetColor(), Colors::White);
        EXPECT_EQ(up.GetColor(), expected == State::Ascending ? Colors::White : Colors::Gray);
        EXPECT_EQ(down.GetColor(), expected == State::Descending ? Colors::White : Colors::Gray);
    }
    column.OnClick();
    // A click reports the header's Value, here 7, and not its sort state.
    EXPECT_EQ(clicked, std::vector<int>{7});

    // Without clicks the header only names its column.
    column.SetClickEnabled(false);
    EXPECT_EQ(caption.GetColor(), Colors::Gray);
    EXPECT_FALSE(up.GetNode()->IsActive());
    EXPECT_FALSE(down.GetNode()->IsActive());
    column.OnClick();
    // The list still holds the one key from before, so a click on a disabled header reports
    // nothing.
    EXPECT_EQ(clicked.size(), 1u);
    // The loop ended on ascending with the up arrow lit. Going back to None must turn it gray,
    // even while clicks are off.
    column.SetState(State::None);
    EXPECT_EQ(up.GetColor(), Colors::Gray);
}

} // namespace

} // namespace Tarvish::Testing

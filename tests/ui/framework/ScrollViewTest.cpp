/*
 * Drives the scrolling lists and tab bars with drags, wheel turns and move requests, and compares
 * offsets and widget positions with sums worked out by hand. MakeList builds most of the views at
 * 400 by 300 with a row template of 100 by 50, which a test then fills by setting a node count or
 * by binding items. Offsets grow downwards from the start of the contents, and DepthOf turns a
 * widget's world position into the same direction, so the two can be compared. The tab tests load
 * real bar templates and check how tabs share the room, scroll and mark hidden ends.
 */
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/HexagonScrollView.h"
#include "ui/framework/controls/scrolling/QGridInfiniteScrollView.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/controls/tabs/HorizontalTabWidget.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Tarvish::Testing {

namespace {

/// A view of 400 by 300 with hard edges, over nodes of 100 by 50.
template <class List>
List& MakeList(std::string_view component, std::string_view attributes = {}) {
    // Hard edges (clip 0) keep the full 300 in use, so the view's top lies at y = 150 and its
    // bottom at -150. The row takes input, so drags that begin on it reach the list.
    return *MakeInterface(Concat(R"(<Node scroll="vertical" clip="0" size="400 300" )", attributes, ">", component,
                                 R"(<Node name="Row" size="100 50" collider="true"/></Node>)"))
                ->template Get<List>();
}

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Naming the node after its item lets a test find a row by its number and see which item a reused
// row shows now.
void Bind(UIWidget& row, int item) {
    row.GetNode()->Name = Concat(item);
}

/// How far below the top of the view the widget begins.
float DepthOf(const UIWidget& widget) {
    return 150 - widget.BoxIn(nullptr).Max.y;
}

void ExpectRowsInPlace(QInfiniteScrollView& list, const VirtualScrollView::View<int, UIWidget>& view) {
    int index = view.Begin();
    for (const UIWidget* row : view.List()) {
        EXPECT_EQ(row->GetNode()->Name, Concat(index));
        EXPECT_NEAR(DepthOf(*row), list.GetNodeOffset(index) - list.CurrentOffset(), 0.51) << index;
        ++index;
    }
    // The first row has to begin at or above the view's top. The offset is raised to 0 for a list
    // pulled past its start, where the first row rightly begins lower.
    EXPECT_LE(list.GetNodeOffset(view.Begin()), std::max(list.CurrentOffset(), 0.0f));
    // Either there are no more items, or the next one would begin at or below the view's bottom,
    // 300 further on.
    EXPECT_TRUE(index == view.Count() || list.GetNodeOffset(index) >= list.CurrentOffset() + 300);
}

TEST(VirtualList, TenThousandItemsDragFlingAndSpringBackWithOneScreenful) {
    auto& list = MakeList<QInfiniteScrollView>(R"(<QInfiniteScrollView base-object="Row" margin="10"/>)");
    const auto view = list.Initialize<int, UIWidget>(Bind);
    view->SetList(Numbers(10'000));
    // A row and its margin take 60, but no margin follows the last row: 600,000 - 10 - 300 =
    // 599,690.
    EXPECT_EQ(list.MaxOffset(), 10'000 * 60 - 10 - 300);
    int pulledPastStart = 0;
    list.DragFinishedOnFirst.Add(&list, [&] { ++pulledPastStart; });

    // The pull goes past the start, so the offset turns negative until the release lets it spring
    // back to 0. The callback must count this as one pull, not one per frame.
    Drag({640, 400}, {0, -120});
    EXPECT_LT(list.CurrentOffset(), -20);
    Release();
    RunFor(2);
    EXPECT_NEAR(list.CurrentOffset(), 0, 0.5);
    EXPECT_EQ(pulledPastStart, 1);

    Drag({640, 250}, {0, 240}, 4);
    Release();
    const float released = list.CurrentOffset();
    RunFor(2);
    EXPECT_GT(list.CurrentOffset(), released + 100);
    ExpectRowsInPlace(list, *view);

    // Jumps near the end, far past it, a little back, back by exactly one row of 60, and then
    // almost the whole way to the start, so that rows are reused in both directions and over long
    // distances.
    for (const float offset : {599'000.0f, 1e9f, 599'500.0f, 599'440.0f, 70.0f}) {
        list.MoveTo(offset);
        RunFrames();
        ExpectRowsInPlace(list, *view);
    }
    EXPECT_LE(list.GetNode()->ChildCount(), 12);

    // Three rows take 3 * 60 - 10 = 170, less than the view, so the old offset of 5000 has to fall
    // to 0.
    list.MoveTo(5000);
    view->SetList(Numbers(3));
    EXPECT_EQ(list.CurrentOffset(), 0) << "a list that has shrunk is not left out of view";
    EXPECT_EQ(view->List().size(), 3u);
}

TEST(VirtualList, MeasuresItemsOnlyAsFarAsItHasBeenScrolled) {
    auto& list = MakeList<QInfiniteScrollView>(R"(<QInfiniteScrollView base-object="Row" is-dynamic-size="true"/>)");
    int furthest = 0;
    const auto view = list.Initialize<int, UIWidget>([&](UIWidget& row, int item) {
        Bind(row, item);
        // The height is set while binding, so an item's size is unknown until a row has been bound
        // to it. Even items take 20 and odd ones 80, which makes 100 for each pair.
        row.SetHeight(item % 2 ? 80 : 20);
        furthest = std::max(furthest, item);
    });
    view->SetList(Numbers(100));
    EXPECT_LT(furthest, 8);
    // The end is unknown until all items are measured, so the limit stays at the largest float and
    // does not hold a scroll back.
    EXPECT_EQ(list.MaxOffset(), std::numeric_limits<float>::max());

    // Ten pairs end at 1000 and item 20 at 1020, so an offset of 1030 falls inside item 21. The
    // whole list is 50 * 100 = 5000 long, which puts the last offset at 4700.
    list.MoveTo(1030);
    EXPECT_EQ(view->Begin(), 21);
    ExpectRowsInPlace(list, *view);
    list.MoveTo(1e6);
    EXPECT_EQ(list.CurrentOffset(), 4700);
    ExpectRowsInPlace(list, *view);

    list.GetNode()->SetActive(false);
    list.GetNode()->SetActive(true);
    ExpectRowsInPlace(list, *view);
}

TEST(VirtualList, RedrawBindsEveryVisibleRowAgainAndAShortenedListPoolsTheRestTransparentAndWithoutAnIndex) {
    auto& list = MakeList<QInfiniteScrollView>(R"(<QInfiniteScrollView base-object="Row" margin="10"/>)");
    int binds = 0;
    const auto view = list.Initialize<int, UIWidget>([&](UIWidget& row, int item) {
        Bind(row, item);
        ++binds;
    });
    view->SetList(Numbers(50));
    const auto shown = view->List().size();
    ASSERT_GT(shown, 0u);
    // Filling the list has already bound the rows, so the count restarts to measure the redraw
    // alone.
    binds = 0;
    view->Redraw();
    EXPECT_EQ(binds, static_cast<int>(shown)) << "unchanged items are bound once more";

    view->SetList(Numbers(2));
    ASSERT_EQ(view->List().size(), 2u);
    const auto visible = view->List();
    int pooled = 0;
    for (UIWidget* row : list.GetNode()->GetAllInChildren<UIWidget>()) {
        // The template keeps the name "Row" while bound rows carry numbers, so what is left after
        // leaving out the template and the visible rows is the pool.
        if (row->GetNode()->Name == "Row" || std::ranges::find(visible, row) != visible.end()) continue;
        ++pooled;
        EXPECT_EQ(view->IndexOf(*row), -1) << "a pooled row shows no item";
        EXPECT_EQ(row->GetAlpha(), 0);
    }
    EXPECT_EQ(pooled, static_cast<int>(shown) - 2);

    view->SetList({});
    EXPECT_TRUE(view->List().empty());
    for (const UIWidget* row : list.GetNode()->GetAllInChildren<UIWidget>())
        if (row->GetNode()->Name != "Row") EXPECT_EQ(row->GetAlpha(), 0) << row->GetNode()->Name;
}

TEST(VirtualList, AGridScalesItsCellsToFillALine) {
    auto& grid =
        MakeList<QGridInfiniteScrollView>(R"(<QGridInfiniteScrollView base-object="Row" row-margin="16" margin="4"/>)");
    const auto view = grid.Initialize<int, UIWidget>(Bind);
    view->SetList(Numbers(1001));
    // Three cells of 100 would leave room and four need 4 * 100 + 3 * 16 = 448, so four are taken
    // and shrunk: (400 - 48) / 4 = 88 wide, and the height follows at 50 * 0.88 = 44.
    EXPECT_EQ(grid.RowItemCount(), 4);
    grid.MoveToEnd(1000);
    const Box2 last = Named<UIWidget>("1000").BoxIn(nullptr);
    EXPECT_LT(glm::distance(last.Min, Vector2(-200, -150)), 0.1f);
    EXPECT_LT(glm::distance(last.Size(), Vector2(88, 44)), 0.1f);
    EXPECT_EQ(view->IndexOf(Named<UIWidget>("999")), 999);
}

TEST(ScrollView, RequestsWaitForTheViewAndOnlyTheLastCounts) {
    auto& list = MakeList<QScrollView>(R"(<QScrollView nodes="Row" margin="10" padding="5"/>)", R"(active="false")");
    int finished = 0;
    const Callback<> onFinish{&list, [&] { ++finished; }};
    // The list is inactive, so the reset and the move both wait. The move came last and wins: node
    // 2 goes to offset 2 * 60 = 120, which leaves it 5 below the top, the width of the padding.
    list.Nodes.Set(10);
    list.ResetPosition();
    list.MoveToNode(2, false, true, onFinish);
    list.GetNode()->SetActive(true);
    RunFrames();
    EXPECT_EQ(list.CurrentOffset(), 120);
    EXPECT_EQ(DepthOf(*list.GetNode(2)), 5);
    // Ten rows of 50, nine margins of 10 and one padding of 5 make 595.
    EXPECT_EQ(list.ContentsLength(), 595);

    list.MoveToVisibleArea(3, true, 0, 0, true, onFinish);
    EXPECT_EQ(finished, 1) << "the node shows already";
    // An index past the last node aims for the end of the list, 595 - 300 = 295, and the callback
    // still comes once the glide is over.
    list.MoveToNode(99, false, true, onFinish);
    EXPECT_EQ(list.GoalOffset(), 295);
    RunFor(2);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(list.CurrentOffset(), 295, 0.01);
}

// A node asked into sight while the list glides is judged by where the glide comes to rest: one that shows for now
// but is on its way out is brought back, and one that the glide brings in is left to it.
TEST(ScrollView, ANodeAskedIntoSightMidGlideShowsWhenTheListComesToRest) {
    auto& list = MakeList<QScrollView>(R"(<QScrollView nodes="Row" margin="10" padding="5"/>)");
    list.Nodes.Set(10);
    list.ResetPosition();
    list.MoveToNode(9, false);
    RunFrames();
    ASSERT_GT(list.CurrentOffset(), 0);
    ASSERT_LT(list.CurrentOffset(), 60) << "node 1 still shows at the glide's start";
    // Node 1 covers 65 to 115. The glide would rest at 295 and hide it, so the request turns the
    // list back to 60, although the node can still be seen at this moment.
    list.MoveToVisibleArea(1, false);
    RunFor(2);
    EXPECT_NEAR(list.CurrentOffset(), 60, 0.01) << "node 1 at the view's top";

    list.MoveToNode(9, false);
    RunFrames();
    int finished = 0;
    // Node 8 covers 485 to 535, inside the 295 to 595 that the running glide will show, so the
    // request changes nothing and its callback is not called.
    list.MoveToVisibleArea(8, false, 0, 0, true, {&list, [&] { ++finished; }});
    RunFor(2);
    EXPECT_EQ(finished, 0) << "the glide shows node 8 by itself";
    EXPECT_NEAR(list.CurrentOffset(), 295, 0.01) << "and ends where it was going";
}

// A node asked into sight that is longer than the view shows from its start, as much of it as fits: an unfolded
// section's header stays in sight rather than scroll away above its end.
TEST(ScrollView, ANodeLongerThanTheViewIsAskedIntoSightFromItsStart) {
    Node* root = MakeInterface(R"(<Node scroll="vertical" clip="0" size="400 100"><QWidgetScrollView/>
        <Node name="Short" size="100 50"/><Node name="Long" size="100 250"/><Node name="Last" size="100 50"/></Node>)");
    auto& list = *root->Get<QWidgetScrollView>();
    for (const char* name : {"Short", "Long", "Last"}) list.Widgets.emplace_back(&Named<UIWidget>(name));
    list.ResetPosition();
    RunFrames();
    // The nodes begin at 0, 50 and 300 in a view of 100. The long one goes to its start at 50,
    // while the last, ending at 350, moves the list just to 350 - 100 = 250.
    list.MoveToVisibleArea(1);
    EXPECT_EQ(list.CurrentOffset(), 50) << "the long node's start at the view's top";
    list.MoveToVisibleArea(2);
    EXPECT_EQ(list.CurrentOffset(), 250) << "a short node still only as far as its end";
    list.MoveToVisibleArea(1);
    EXPECT_EQ(list.CurrentOffset(), 50) << "back up to the long node's start";
}

TEST(ScrollView, AListFilledWhileHiddenTellsItsLengthAtOnceAndStillMovesWhenShown) {
    auto& list = MakeList<QScrollView>(R"(<QScrollView nodes="Row" margin="10" padding="5"/>)", R"(active="false")");
    list.Nodes.Set(10);
    list.ResetPosition();
    list.MoveToNode(2);
    // What a bar or a frame beside the list is sized by, before the list's first frame.
    EXPECT_EQ(list.ContentsLength(), 595);
    EXPECT_EQ(list.MaxOffset(), 295);
    EXPECT_EQ(list.GetNodeOffset(3), 180);
    list.GetNode()->SetActive(true);
    RunFrames();
    EXPECT_EQ(list.CurrentOffset(), 120) << "the move waited for the view";
    EXPECT_EQ(DepthOf(*list.GetNode(2)), 5);
}

TEST(ScrollView, AFlickSnapsToTheNextNode) {
    auto& list = MakeList<QScrollView>(R"(<QScrollView nodes="Row" always-int-offset="true"/>)");
    list.Nodes.Set(20);
    list.ResetPosition();
    Drag({640, 300}, {0, 30});
    Release();
    // The 30 dragged are less than one row of 50, and the list still goes on to the next row's
    // start instead of falling back.
    RunFor(2);
    EXPECT_NEAR(list.CurrentOffset(), 50, 0.01);
}

TEST(ScrollView, TheWheelBroughtToTheEndAsksForMoreOnceAsADragPastItDoes) {
    auto& list = MakeList<QScrollView>(R"(<QScrollView nodes="Row"/>)");
    int last = 0;
    list.DragFinishedOnLast.Add(&list, [&] { ++last; });
    list.Nodes.Set(20);
    list.ResetPosition();
    const auto wheel = [](float notches) {
        MoveMouse({640, 360});
        Input::Inject::Wheel({0, notches});
        RunFor(2);
    };
    wheel(-2);
    EXPECT_GT(list.CurrentOffset(), 0);
    EXPECT_LT(list.CurrentOffset(), list.MaxOffset());
    EXPECT_EQ(last, 0) << "resting in the middle";
    // Twenty rows of 50 leave 1000 - 300 = 700 to scroll, and this turn is large enough to run
    // into the end. The callback counts arriving there, so turning back must not raise it.
    wheel(-40);
    EXPECT_NEAR(list.CurrentOffset(), list.MaxOffset(), 0.5f);
    EXPECT_EQ(last, 1) << "the wheel stopped at the end";
    wheel(2);
    EXPECT_EQ(last, 1) << "turned back from the end";

    list.MoveTo(list.MaxOffset());
    Drag({640, 300}, {0, 60});
    Release();
    RunFor(2);
    EXPECT_EQ(last, 2) << "a drag past the end asks once, and its spring back adds nothing";
}

TEST(ScrollView, ALineMeasuresOnlyItsVisibleNodesAndAnUnboundListIsEmpty) {
    auto& line = MakeList<QScrollView>(R"(<QScrollView nodes="Row" margin="10"/>)");
    line.Nodes.Set(5);
    // Node 3 is inactive and node 4 transparent, so neither takes room: 100 + 50 + 100 and two
    // margins make 270. That fits the view, so there is nothing to scroll, and node 2 begins at
    // 100 + 10 + 50 + 10 = 170.
    for (const int index : {0, 1, 2}) line.GetNode(index)->SetHeight(index == 1 ? 50 : 100);
    line.GetNode(3)->GetNode()->SetActive(false);
    line.GetNode(4)->SetAlpha(0);
    line.ResetPosition();
    EXPECT_EQ(line.ContentsLength(), 270);
    EXPECT_EQ(line.MaxOffset(), 0);
    EXPECT_EQ(DepthOf(*line.GetNode(2)), 170);

    auto& unbound = MakeList<QInfiniteScrollView>(R"(<QInfiniteScrollView base-object="Row"/>)");
    // No item type was bound with Initialize, so resetting and asking for lengths has to work on
    // an empty list and give zeros.
    unbound.ResetPosition();
    EXPECT_EQ(unbound.GetNodeCount(), 0);
    EXPECT_EQ(unbound.MaxOffset(), 0);
    EXPECT_EQ(unbound.GetGoalNodeIndex(), 0);
}

TEST(ScrollView, GridsAndHoneycombsCentreTheirNodes) {
    auto& grid = MakeList<QGridScrollView>(R"(<QGridScrollView nodes="Row" row-pivot="0.5" margin="10"/>)");
    grid.Nodes.Set(6);
    // The hidden node gives up its cell, so node 2 takes the second column. Node 5 is then alone
    // on the second line, which the row pivot of 0.5 centres at x = 0, and its centre lies at 150
    // - 60 - 25 = 65.
    grid.GetNode(1)->SetAlpha(0);
    grid.ResetPosition();
    EXPECT_EQ(grid.GetNode(2)->WorldCenter(), Vector3(-50, 125, 0));
    EXPECT_EQ(grid.GetNode(5)->WorldCenter(), Vector3(0, 65, 0));

    auto& comb = MakeList<HexagonScrollView>(R"(<HexagonScrollView nodes="Row"/>)");
    comb.Nodes.Set(6);
    comb.ResetPosition();
    EXPECT_EQ(comb.GetNode(0)->WorldCenter(), Vector3(-150, 125, 0));
    EXPECT_NEAR(DepthOf(*comb.GetNode(1)), 43.3, 0.1);
    EXPECT_EQ(DepthOf(*comb.GetNode(5)), 50);

    // A view a little narrower than five columns holds four, none of them cut by its edge.
    auto& narrow = *MakeInterface(R"(<Node scroll="vertical" clip="0" size="380 300"><HexagonScrollView nodes="Row"/>
        <Node name="Row" size="100 50" collider="true"/></Node>)")
                        ->Get<HexagonScrollView>();
    narrow.Nodes.Set(8);
    narrow.ResetPosition();
    // Four columns 75 apart take 100 + 3 * 75 = 325 and a fifth would need 400, more than 380.
    // Centred, the first column stands at -(3 * 75) / 2 = -112.5, and node 4 opens the second line
    // beneath it.
    EXPECT_EQ(narrow.GetNode(0)->WorldCenter(), Vector3(-112.5f, 125, 0));
    EXPECT_EQ(narrow.GetNode(4)->WorldCenter().x, narrow.GetNode(0)->WorldCenter().x);
}

TEST(ScrollView, AHoneycombFillsEachLineFromItsFirstColumn) {
    // Five columns 75 apart, the odd ones lower by 43.3; the last line, short or whole, starts at the left.
    struct Case {
        int count;
        int node;
        float x;
        float depth;
    };
    // Node 6 of 7 is the second on the second line: x is -150 + 75 = -75, and its depth 50 + 43.3
    // = 93.3. The cases of 3 and 4 nodes show that a single short line is not centred either.
    for (const Case& at : {Case{6, 5, -150, 50}, Case{7, 6, -75, 93.3f}, Case{8, 7, 0, 50}, Case{9, 8, 75, 93.3f},
                           Case{10, 9, 150, 50}, Case{3, 0, -150, 0}, Case{4, 1, -75, 43.3f}}) {
        auto& comb = MakeList<HexagonScrollView>(R"(<HexagonScrollView nodes="Row"/>)");
        comb.Nodes.Set(at.count);
        comb.ResetPosition();
        const std::string which = Concat("node ", at.node, " of ", at.count);
        EXPECT_NEAR(comb.GetNode(at.node)->WorldCenter().x, at.x, 0.01) << which;
        EXPECT_NEAR(DepthOf(*comb.GetNode(at.node)), at.depth, 0.1) << which;
    }
}

TEST(TabList, SharesItsWidthAndReportsClicksWithoutSelecting) {
    auto& tabs = *MakeInterface(R"(<Node extends="ui/controls/tabs" size="390 48"/>)")->Get<HorizontalTabList>();
    int clicked = -1;
    tabs.Clicked.Add(&tabs, [&](int index) { clicked = index; });
    tabs.BeginLoad();
    for (const char* text : {"A", "B", "A much longer one"}) tabs.AddText(text);
    tabs.EndLoadByFitOnWidget();
    RunFrames(2);
    // Three tabs share the 390, which gives 130 each, however long their texts are.
    EXPECT_EQ(tabs.Get(0)->Widget()->Width(), 130);
    Click(*tabs.Get(1)->GetNode());
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(tabs.Get(1)->IsSelected());
    EXPECT_FALSE(tabs.Get(3));

    tabs.UpdateLayout(HorizontalTabList::FitStyle::FixedSize, 120);
    // A tab does not stay at the 120 asked for: the first one takes the width that the longest
    // caption needs.
    EXPECT_EQ(tabs.Get(0)->Widget()->Width(), tabs.Get(2)->GetPreferredSize());
    // The bar is centred, so its right edge lies at 390 / 2 = 195. Selecting the last tab has to
    // scroll until it ends exactly there.
    tabs.Select(2);
    RunFor(2);
    EXPECT_NEAR(tabs.Get(2)->Widget()->BoxIn(nullptr).Max.x, 195, 0.1);
}

TEST(TabList, AValueThatComesLaterStandsBesideItsKeyInTheMiddle) {
    auto& tabs = *MakeInterface(R"(<Node extends="ui/controls/tabs" size="600 48"/>)")->Get<HorizontalTabList>();
    tabs.BeginLoad();
    tabs.AddText("Favourites", std::string());
    tabs.EndLoadByFixedSize(260);
    tabs.Get(0)->SetValue("12");
    RunFrames(2);
    Node& pair = *tabs.Get(0)->GetNode()->Find("Pair");
    const Box2 key = pair.Find("Key")->Get<UIWidget>()->BoxIn(nullptr);
    const Box2 value = pair.Find("Value")->Get<UIWidget>()->BoxIn(nullptr);
    EXPECT_GE(value.Min.x, key.Max.x + 9);
    const Box2 tab = tabs.Get(0)->Widget()->BoxIn(nullptr);
    // The free room left of the key and right of the value has to match, so key and value are
    // centred as a pair, not the key alone.
    EXPECT_NEAR(key.Min.x - tab.Min.x, tab.Max.x - value.Max.x, 2);
}

TEST(TabList, IconTabsTurnWithTheirShape) {
    auto& tabs = *MakeInterface(R"(<Node extends="ui/controls/icon_tabs" size="88 300"/>)")->Get<IconTabList>();
    tabs.BeginLoad();
    for (const char* text : {"A", "B"}) tabs.Add("icon_map", text);
    tabs.EndLoad();
    // The view is 8 smaller than the bar in both directions, so a standing bar of 88 leaves 80 for
    // its tabs.
    EXPECT_EQ(tabs.Get(1)->Widget()->Width(), 80);
    tabs.SetDimensions(300, 68);
    RunFrames(2);
    // Two tabs of 120 fit the view of 292: they share it, a margin of 4 between them.
    EXPECT_EQ(tabs.Get(1)->Widget()->LocalSize(), Vector2(144, 60));
    // Each tab gets (292 - 4) / 2 = 144, so the second one's centre lies half a margin and half a
    // tab right of the middle: 2 + 72 = 74.
    EXPECT_EQ(tabs.Get(1)->Widget()->WorldCenter(), Vector3(74, 0, 0));
}

TEST(TabList, IconTabsScrolledWhileStandingLieWholeOnceTurned) {
    // A bar stands, scrolled down to its chosen tab, until a portrait layout lays it across the top of the screen.
    auto& tabs = *MakeInterface(R"(<Node extends="ui/controls/icon_tabs" size="128 200"/>)")->Get<IconTabList>();
    tabs.BeginLoad();
    for (const char* text : {"A", "B", "C"}) tabs.Add("icon_map", text);
    tabs.EndLoad();
    tabs.Select(2);
    RunFrames(30);
    tabs.SetDimensions(600, 92);
    RunFrames(30);
    // Exactly across it: a spring that draws tabs scrolled across back in leaves them cut at first, and a little off.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(tabs.Get(index)->Widget()->WorldCenter().y, 0) << "tab " << index << " across the lying bar";
}

TEST(TabList, IconTabsMarkTheEndThatHidesTabsWhicheverWayTheyRun) {
    // Upright on a phone the shop's bar lies across the top and runs off the screen's edge; on the PC it stands.
    struct Case {
        Vector2 size;
        const char* hiding;   // the mark shown at first, at the end that hides tabs
        const char* scrolled; // the mark at the other end, once a tap on the first has scrolled on
    };
    for (const auto& [size, hiding, scrolled] :
         {Case{{128, 200}, "Below", "Above"}, Case{{300, 92}, "After", "Before"}}) {
        Node& bar =
            *MakeInterface(Concat(R"(<Node extends="ui/controls/icon_tabs" size=")", size.x, " ", size.y, R"("/>)"));
        auto& tabs = *bar.Get<IconTabList>();
        tabs.BeginLoad();
        for (const char* text : {"A", "B", "C", "D", "E"}) tabs.Add("icon_map", text);
        tabs.EndLoad();
        RunFrames(2);
        const auto shown = [&bar] {
            std::string names;
            for (const char* name : {"Before", "After", "Above", "Below"})
                if (bar.Find(Concat("Ends/", name))->IsActiveSelf()) names += name;
            return names;
        };
        EXPECT_EQ(shown(), hiding) << size.x;
        bar.Find(Concat("Ends/", hiding))->Get<SelectableWidget>()->Clicked.Raise();
        RunFrames(60);
        // Once scrolled, the bar may hide tabs at both ends and show two marks, so the expected
        // name is searched for instead of compared.
        EXPECT_NE(shown().find(scrolled), std::string::npos) << size.x;
    }
    // Tabs that all fit show no mark.
    Node& bar = *MakeInterface(R"(<Node extends="ui/controls/icon_tabs" size="600 92"/>)");
    auto& tabs = *bar.Get<IconTabList>();
    tabs.BeginLoad();
    tabs.Add("icon_map", "A");
    tabs.EndLoad();
    RunFrames(2);
    for (const char* name : {"Before", "After", "Above", "Below"})
        EXPECT_FALSE(bar.Find(Concat("Ends/", name))->IsActiveSelf()) << name;
    // The chevron, drawn pointing right, points the way that the tabs go on.
    EXPECT_GT(bar.Find("Ends/Above/Icon")->Right().y, 0.99f);
    EXPECT_LT(bar.Find("Ends/Below/Icon")->Right().y, -0.99f);
}

// The share is the room less the margins, divided by the count and rounded down: (300 - 8) / 3
// gives 97. A share under 80 % of the template's 120, which is 96, is refused and the tabs keep
// 120. Without tabs there is nothing to divide, and the template's width comes back as well.
TEST(TabList, LyingIconTabsShareTheRoomOnlyWhenAllFit) {
    struct Case {
        int room, margin, count, width;
    };
    for (const auto [room, margin, count, width] : {
             Case{292, 4, 2, 144}, // 2 x 120 fit: shared out
             Case{300, 4, 3, 97},  // 3 x 120 + 8 is 368, but 97 is over 80 % of 120: they narrow to all show
             Case{672, 4, 6, 108}, // the tribe's six tabs upright, rather than five and a half
             Case{292, 4, 4, 120}, // at 70 each they would be too narrow: the template's width, and the bar scrolls
             Case{296, 4, 3, 96},  // exactly the narrowest share
             Case{295, 4, 3, 120}, // a unit short of it
             Case{368, 4, 3, 120}, // exactly full
             Case{371, 4, 3, 121}, // the odd units left over stay at the end
             Case{600, 0, 1, 600},
             Case{100, 4, 0, 120},
         }) {
        EXPECT_EQ(IconTabList::TabWidth(120, room, margin, count), width) << room << " " << count;
    }
}

// Keeps the characters and leaves out the other tokens, so two token lists compare equal when they
// hold the same text.
std::u32string Characters(const TextTokens& tokens) {
    std::u32string characters;
    for (const TextToken& token : tokens.Tokens) {
        if (token.Type == TokenType::Character) characters += token.Character;
    }
    return characters;
}

TEST(TabList, LyingIconTabsKeepLongCaptionsWhole) {
    struct Case {
        int barWidth;
        std::vector<std::string> captions;
        bool whole; // every caption at its full size, none cut
    };
    // With 8 taken off the bar, three tabs share 656 at 216 each and four at 161. Four in 380
    // would get 92, under the limit of 96, so they fall back to the template's width.
    for (const auto& [barWidth, captions, whole] : {
             Case{664, {"Lighthouse Company", "Support available!", "Talks"}, true},
             Case{664, {"Applicants", "Members", "Activity", "Settings"}, true},
             // Too many to fit: the template's width, where a long caption has to give.
             Case{388, {"Lighthouse Company", "Support available!", "Talks", "Records"}, false},
         }) {
        auto& tabs = *MakeInterface(Concat(R"(<Node extends="ui/controls/icon_tabs" size=")", barWidth, R"( 92"/>)"))
                          ->Get<IconTabList>();
        tabs.BeginLoad();
        for (const std::string& caption : captions) tabs.Add("icon_map", caption);
        tabs.EndLoad();
        RunFrames(2);
        bool allWhole = true;
        for (int index = 0; index < tabs.Count(); ++index) {
            UILabel& label = *tabs.Get(index)->GetNode()->Find("Text")->Get<UILabel>();
            // The text has to be processed before its final font size and tokens are read. A
            // caption counts as whole when neither its size nor its characters have changed.
            label.ProcessText();
            allWhole &= label.FinalFontSize() == label.GetFontSize() &&
                        Characters(label.ProcessedTokens()) == Characters(label.Tokens());
        }
        EXPECT_EQ(allWhole, whole) << captions.front() << " in " << barWidth;
    }
}

} // namespace

} // namespace Tarvish::Testing

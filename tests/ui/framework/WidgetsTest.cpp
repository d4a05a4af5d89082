/*
 * Covers gauges, widget layout, picture helpers and the embedded web view, each built from markup
 * and compared with figures worked out by hand. The gauge tests set values on one viewer in turn,
 * and later steps depend on what earlier ones left behind. The layout tests place pooled nodes and
 * read back sizes and positions. The web view tests install a fake browser plug-in in state shared
 * by all views, so they clean it up before and after use.
 */
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/gauges/HyperGaugeViewer.h"
#include "ui/framework/controls/gauges/UIGaugeWithPercentage.h"
#include "ui/framework/controls/web/WebBrowserControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/Pictures.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

// The bounds 0.25, 0.5 and 0.75 cut the range of 100 into four phases of 25, and each phase uses
// the full width of 200. They are passed out of order, which must not matter. The steps build on
// one another, because a trail depends on the value shown before.
TEST(HyperGaugeViewer, SplitsLifeIntoPhasesAndTrailsBehindAFall) {
    auto& viewer = *MakeInterface(R"(<Node size="200 10"><UISprite/>
        <HyperGaugeViewer background="." main-upper="Main" main-trail-sprite="Trail" extra-gauge="Extra" phase-label="Phase"
            extra-gauge-trail="ExtraTrail" extra-gauge-background="Under" extra-gauge-colors="good" extra-gauge-trail-colors="text"/>
        <Node name="Main"><UISprite/></Node> <Node name="Trail"><UISprite/></Node> <Node name="Extra"><UISprite/></Node>
        <Node name="ExtraTrail"><UISprite/></Node> <Node name="Under"><UISprite/></Node> <Node name="Phase"><UILabel/></Node>
        </Node>)")
                        ->Get<HyperGaugeViewer>();
    const auto width = [](std::string_view name) { return Named<UIWidget>(name).Width(); };
    const auto show = [&](float value) { viewer.Set(Gauge::Constant(100, 0, value), false, 1, {0.75f, 0.25f, 0.5f}); };

    show(90);
    EXPECT_EQ(Named<UILabel>("Phase").GetText(), "x[size=20]4[/size]");
    // 90 lies in the top phase, from 75 to 100: (90 - 75) / 25 = 0.6 of 200 is 120.
    EXPECT_NEAR(width("Extra"), 120, 1);
    show(30);
    // 30 lies in the phase from 25 to 50. The fall came from a higher phase, so the trail starts
    // from the full width.
    EXPECT_NEAR(width("ExtraTrail"), 200, 1);
    show(20);
    // 20 lies in the last phase, which the main bar draws: 20 / 25 of 200 is 160.
    EXPECT_EQ(width("Main"), 160);

    // The phases of the earlier calls still hold though none are passed: 10 / 25 of 200 is 80,
    // where an undivided bar would show 20. Two seconds give the trail time to catch up.
    viewer.Set(Gauge::Constant(100, 0, 10));
    RunFor(2);
    EXPECT_NEAR(width("Trail"), 80, 2);
    // A gauge whose maximum is 0 has no share to show, so the main bar turns invisible.
    viewer.Set(Gauge::Constant(0, 0, 0));
    EXPECT_EQ(Named<UIWidget>("Main").GetAlpha(), 0);
}

TEST(HyperGaugeViewer, ColoursItsNumbersByShareAndPointsItsArrowsTheWayItMoves) {
    auto& viewer = *MakeInterface(R"(<Node size="200 10"><UISprite/>
        <HyperGaugeViewer background="." main-upper="Main" label="Label" label-colors="#ff0000 #00ff00 #0000ff"
            label-color-ratios="0.3 0.7" velocity-arrows="A0 A1 A2" velocity-points="10 1 5"/>
        <Node name="Main"><UISprite/></Node> <Node name="Label"><UILabel/></Node>
        <Node name="A0"><UISprite/></Node> <Node name="A1"><UISprite/></Node> <Node name="A2"><UISprite/></Node>
        </Node>)")
                        ->Get<HyperGaugeViewer>();
    auto& label = Named<UILabel>("Label");
    // Builds the expected label: the number in its colour, then a grey slash and the maximum.
    const auto numbers = [](Color color, int value) {
        return Concat(UIManager::ColorBBCode(color), value, "[-] [b7b7b7]/[-] 100");
    };
    // Each share takes the colour of the first bound at or above it, and past the last bound the next colour.
    for (const auto& [value, color] :
         {std::pair{20.f, Color(1, 0, 0, 1)}, std::pair{70.f, Color(0, 1, 0, 1)}, std::pair{90.f, Color(0, 0, 1, 1)}}) {
        viewer.Set(Gauge::Constant(100, 0, value));
        EXPECT_EQ(label.GetText(), numbers(color, static_cast<int>(value)));
    }
    // The same whole numbers leave the label as it is.
    label.SetText("untouched");
    // 90.6 counts as 90, the number already shown, so the text is not written again and the marker
    // set above survives.
    viewer.Set(Gauge::Constant(100, 0, 90.6f));
    EXPECT_EQ(label.GetText(), "untouched");

    const auto arrows = [] {
        std::vector<float> alphas;
        for (const char* name : {"A0", "A1", "A2"}) alphas.push_back(Named<UIWidget>(name).GetAlpha());
        return alphas;
    };
    const double now = Gauge::CurrentTime();
    // Falling by 6 a second passes the bounds 1 and 5, not 10: two arrows, turned, each drawn over the one before.
    viewer.Set(Gauge(100.f, 0.f, {{now, 60}, {now + 5, 30}}));
    // The markup gives the bounds as 10, 1, 5, but the arrows take them in rising order: A0 has 1,
    // A1 has 5 and A2 has 10. Taken as written, a speed of 6 would light A1 and A2 instead.
    EXPECT_THAT(arrows(), testing::ElementsAre(1, 1, 0));
    EXPECT_NE(Named<UIWidget>("A1").GetNode()->LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(Named<UIWidget>("A1").GetDepth(), Named<UIWidget>("A0").GetDepth() + 1);
    // Standing still counts as rising: no arrow, and none turned.
    viewer.Set(Gauge::Constant(100, 0, 50));
    EXPECT_THAT(arrows(), testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(Named<UIWidget>("A1").GetNode()->LocalRotation(), Quaternion(1, 0, 0, 0));
    // The depth order turns round with the direction: each arrow now lies under the one before it.
    EXPECT_EQ(Named<UIWidget>("A1").GetDepth(), Named<UIWidget>("A0").GetDepth() - 1);
}

TEST(GaugeWithPercentage, StaysWithinItsFrame) {
    auto& gauge =
        *MakeInterface(R"(<Node extends="ui/controls/progress" size="104 40"/>)")->Get<UIGaugeWithPercentage>();
    const UIWidget& fill = Named<UIWidget>("Fill");
    gauge.SetGauge(3, 4);
    // The frame takes 4 of the 104, so a full bar is 100 wide and 3 of 4 gives 75.
    EXPECT_EQ(fill.Width(), 75);
    // The argument is a share where 1 is full, so 2.5 is held at the full 100.
    gauge.SetGaugeAsPct(2.5);
    EXPECT_EQ(fill.Width(), 100);
    // A maximum of 0 hides the fill rather than dividing by it.
    gauge.SetGauge(3, 0);
    EXPECT_FALSE(fill.GetVisible());
}

TEST(WidgetLayout, LinesSkipHiddenWidgetsWhateverTheirPivots) {
    const Node& row = *MakeInterface(R"(<Node><Node size="100 20"/> <Node size="70" active="false"/>
        <Node size="50 20" pivot="top-right"/></Node>)");
    // The hidden widget takes neither its width nor a gap: 100 + 10 + 50 = 160. Aligned at 0.5,
    // the line runs from -80 to 80, so the first widget spans -80 to 20 with its centre at -30,
    // and the last spans 30 to 80 with its centre at 55, although its pivot is at its right.
    EXPECT_EQ(UIUtility::WidgetsReposition(row.Children(), {1, 0}, {0, 0}, 10, 0.5f), 160);
    EXPECT_EQ(row.Child(0)->Get<UIWidget>()->WorldCenter(), Vector3(-30, 0, 0));
    EXPECT_EQ(row.Child(2)->Get<UIWidget>()->WorldCenter(), Vector3(55, 0, 0));
}

TEST(WidgetLayout, GridLinesAndSeparatorsLieBetweenTheCells) {
    MakeInterface(
        R"(<Node><Node name="Cell" size="100"/> <Node name="Line" size="8 2"><UISprite sprite="line"/></Node></Node>)");
    ListObjectPool<> cells, separators;
    cells.BaseObject = &Named("Cell");
    separators.BaseObject = &Named("Line");
    cells.Set(7);
    const auto grid = UIUtility::WidgetsGridReposition(
        cells, {.Breadth = 320, .BaseNodeSize = {100, 100}, .RowMargin = 10, .ColMargin = 10, .Spliter = &separators});
    // Three cells of 100 and two gaps of 10 fill the breadth of 320. Seven cells need three rows,
    // which come to 320 as well.
    EXPECT_EQ(grid.Size, Vector2(320, 320));
    ASSERT_EQ(separators.Count(), 2);
    // Three rows have two gaps. The second runs from 210 to 220 below the top, and the separator
    // lies at its middle, 215, across the whole breadth.
    EXPECT_EQ(separators.Get<UIWidget>(1)->BoxIn(nullptr).Max, Vector2(320, -215));

    ListObjectPool<UISprite> lines;
    lines.BaseObject = &Named<UISprite>("Line");
    UIUtility::MakeGridBackground({}, {}, {300, 200}, {100, 100}, {.List = &lines, .Top = true});
    // An area of 300 by 200 in cells of 100 has two upright lines inside, at 100 and 200, and one
    // level line at 100. The top edge asked for makes the fourth.
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_LT(glm::distance(lines[1]->WorldCenter(), Vector3(200, 100, 0)), 0.01f);
    EXPECT_EQ(lines[3]->WorldCenter(), Vector3(150, 200, 0));
}

// Cells taller than they are wide, in a wide and low view: a full line of three would stand taller than the view, so
// that no whole cell could be seen; with the view's length given, a line takes as many more as fit one in it.
TEST(WidgetLayout, AGridThatMustFitItsLengthTakesMoreCellsALine) {
    MakeInterface(R"(<Node><Node name="Cell" size="100 200"/></Node>)");
    ListObjectPool<> cells;
    cells.BaseObject = &Named("Cell");
    cells.Set(2);
    UIUtility::GridLayout layout{.Breadth = 320, .BaseNodeSize = {100, 200}, .RowMargin = 10, .ColMargin = 10};
    EXPECT_EQ(UIUtility::WidgetsGridReposition(cells, layout).ColSize, 200) << "three a line fill it at their size";
    // Cells keep their shape, twice as high as wide. For 150, three a line would be 200 high,
    // while four are (320 - 30) / 4 = 72.5 wide and 145 high. For 100, five would be 56 wide and
    // 112 high, while six are 45 wide and 90 high.
    for (const auto& [length, perLine] : {std::pair{200.0f, 3}, {150.0f, 4}, {100.0f, 6}}) {
        layout.Length = length;
        const auto grid = UIUtility::WidgetsGridReposition(cells, layout);
        EXPECT_LE(grid.ColSize, length) << "in " << length;
        // RowSize is a cell's extent along the line and ColSize its extent across it, so the cells
        // and the gaps between them must add up to the breadth.
        EXPECT_NEAR(grid.RowSize * perLine + 10 * (perLine - 1), 320, 0.01f)
            << perLine << " a line fill it, in " << length;
    }
    layout.Length = 1;
    EXPECT_GT(UIUtility::WidgetsGridReposition(cells, layout).ColSize, 0) << "a view too low for any still shows some";
}

TEST(WidgetLayout, ALayoutMissingAWidgetItNeedsSaysSo) {
    MakeInterface(R"(<Node name="Area"><Node name="Cell" size="100"/> <Node name="Bare"/></Node>)");
    ListObjectPool<> cells, separators;
    cells.BaseObject = &Named("Cell");
    cells.Set(4);
    const UIUtility::GridLayout layout{.Breadth = 210, .BaseNodeSize = {100, 100}, .Spliter = &separators};
    UIUtility::WidgetsGridReposition(cells, layout);
    // The separator pool has no base object yet, and that counts as wanting no separators, not as
    // an error.
    EXPECT_EQ(TakeErrors(), "") << "a grid without separators";

    // A base object without a widget is different: separators were asked for but cannot be drawn,
    // so the message names both the need and the node.
    separators.BaseObject = &Named("Bare");
    UIUtility::WidgetsGridReposition(cells, layout);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::HasSubstr("No UIWidget on the node to draw the grid's separators"),
                               testing::HasSubstr("Bare")));
    // The purpose passed in becomes the end of the message, and a null node is reported and
    // answered with null.
    EXPECT_EQ(UIUtility::NeededOn<UIWidget>(nullptr, "to size"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("No node for the UIWidget to size"));
}

TEST(Pictures, ResampleCropAndOrderColours) {
    Image image(8, 8);
    image.SetPixel(2, 3, {1, 0, 0, 1});
    image.SetPixel(5, 6, {0, 0, 1, 1});
    const Texture texture(image);
    // The area is one pixel wide and starts at 2.5, so it covers half of the red pixel and half of
    // its empty neighbour. Alpha falls to half of 255, cut to 127, while red stays at 255 because
    // the empty half does not darken the colour.
    EXPECT_EQ(UIUtility::ResizeTexturePixels(texture, {2.5f / 8, 3.0f / 8, 1.0f / 8, 1.0f / 8}, 1, 1)[0],
              (Color32{255, 0, 0, 127}));

    int width = 8, height = 8;
    Rect area;
    const auto cropped = UIUtility::RemoveSpace(UIUtility::ResizeTexturePixels(texture, 8, 8), width, height, area);
    // The drawn pixels span 2 to 5 across and 3 to 6 along the other axis, which is 4 by 4 out of
    // 8: an origin of 2/8 and 3/8 and a size of 4/8. The blue pixel at 5, 6 is therefore the last
    // of the crop.
    EXPECT_EQ(area, (Rect{0.25f, 0.375f, 0.5f, 0.5f}));
    EXPECT_EQ(cropped.back(), (Color32{0, 0, 255, 255}));
    // A picture with nothing drawn comes back as a single pixel, not as an empty list.
    EXPECT_EQ(UIUtility::RemoveSpace(std::vector<Color32>(16), width, height, area).size(), 1u);
    EXPECT_EQ(UIUtility::ColorComparison({1, 0, 0, 1}, {0, 0, 1, 1}), -1920);

    // Web addresses are told from screen links whatever the case of their scheme.
    EXPECT_TRUE(UIUtility::IsUrl("HTTPS://example.org"));
    EXPECT_TRUE(UIUtility::IsUrl("http://example.org"));
    EXPECT_FALSE(UIUtility::IsUrl("ftp://example.org"));
    EXPECT_FALSE(UIUtility::IsUrl("ui://Shop/Category/character"));
}

// Writes starts, presses and keys into a log that belongs to the test. The log is held by
// reference, so it must outlive the plug-in.
struct RecordingBrowser : WebBrowserPlugin {
    explicit RecordingBrowser(std::vector<std::string>& log) : Log(log) {}

    std::optional<BrowserId> StartBrowser(glm::ivec2 size, const std::string& url) override {
        Log.push_back(Concat("start ", size.x, "x", size.y));
        Url = url;
        return 1;
    }
    void SetCurrentUrl(BrowserId, const std::string& url) override { Url = url; }
    std::string GetCurrentUrl(BrowserId) override { return Url; }
    std::shared_ptr<Texture> GetTextureView(BrowserId) override { return Texture::Plain("gray"); }
    void SendMouseClick(BrowserId, int, glm::ivec2 point, bool pressed) override {
        if (pressed) Log.push_back(Concat("click ", point.x, ",", point.y));
        // The address changes on press and release alike, but to the same value, so one click
        // amounts to a single change of address.
        Url = "https://example.test/clicked";
    }
    void SendKeyboardEvent(BrowserId, KeyCode key, bool down) override {
        Log.push_back(Concat(EnumName(key), " ", down));
    }

    std::vector<std::string>& Log;
    std::string Url;
};

TEST(WebBrowserControl, ForwardsInputOnlyWhileItHasTheFocus) {
    std::vector<std::string> log;
    WebBrowserControl::CleanUp();
    WebBrowserControl::Initialize(std::make_unique<RecordingBrowser>(log));
    auto& view =
        *MakeInterface(
             R"(<Node size="200 100" collider="true"><UITexture/><WebBrowserControl allow-key-input="true"/></Node>)")
             ->Get<WebBrowserControl>();
    view.UrlChanged.Add(&view, [&](const std::string& url) { log.push_back(url); });
    view.OpenUrl("https://example.test/a");
    // The second address goes to the browser already running: the log expected below has one
    // "start", and neither opening is reported as a change of address.
    view.OpenUrl("https://example.test/b");

    // The page counts from the view's top-left corner with y going down. The left edge is at 540
    // and the top edge at 410 on the screen, whose y goes up, so this point becomes 10, 20.
    ClickAt({550, 390});
    Strike(KeyCode::A);
    // A click outside the view takes the focus away and is not passed on, so the B struck next is
    // missing from the log.
    ClickAt({10, 10});
    Strike(KeyCode::B);
    EXPECT_THAT(
        log, testing::ElementsAre("start 200x100", "click 10,20", "https://example.test/clicked", "A true", "A false"));

    view.StopBrowsing(true);
    EXPECT_NE(view.GetNode()->Get<UITexture>()->GetMainTexture(), Texture::Plain("gray"));
    WebBrowserControl::CleanUp();
}

// Each page is drawn on a texture of its own, and the pointer is kept as it moves.
struct PagesBrowser : WebBrowserPlugin {
    std::optional<BrowserId> StartBrowser(glm::ivec2, const std::string&) override { return ++Started; }
    void SetCurrentUrl(BrowserId, const std::string&) override {}
    std::string GetCurrentUrl(BrowserId) override { return {}; }
    std::shared_ptr<Texture> GetTextureView(BrowserId) override {
        // Odd starts give gray and even ones black, so the colour shows which start a texture came
        // from. The comparisons in the tests rely on Plain returning the same texture for the same
        // name.
        return Texture::Plain(Started % 2 ? "gray" : "black");
    }
    void SendMouseMove(BrowserId, glm::ivec2 point) override { Moves.push_back(point); }

    int Started = 0;
    std::vector<glm::ivec2> Moves;
};

TEST(WebBrowserControl, KeepsThePagesTextureOverAStopUnlessItIsCleanedUp) {
    WebBrowserControl::CleanUp();
    auto owned = std::make_unique<PagesBrowser>();
    WebBrowserControl::Initialize(std::move(owned));
    auto& view =
        *MakeInterface(R"(<Node size="200 100"><UITexture/><WebBrowserControl/></Node>)")->Get<WebBrowserControl>();
    auto& widget = *view.GetNode()->Get<UITexture>();
    const std::shared_ptr<Texture> own = widget.GetMainTexture();

    view.OpenUrl("https://example.test/a");
    EXPECT_EQ(widget.GetMainTexture(), Texture::Plain("gray"));
    view.StopBrowsing(false);
    EXPECT_EQ(widget.GetMainTexture(), own);
    // This is the second start, for which the plug-in would offer black. Gray shows that the
    // texture from the first start was kept over the stop without a clean-up.
    view.OpenUrl("https://example.test/b");
    EXPECT_EQ(widget.GetMainTexture(), Texture::Plain("gray")) << "the kept texture, not the plug-in's new one";
    view.StopBrowsing(true);
    EXPECT_EQ(widget.GetMainTexture(), own);
    view.OpenUrl("https://example.test/c");
    EXPECT_EQ(widget.GetMainTexture(), Texture::Plain("gray")) << "a fresh texture after a clean-up";
    view.StopBrowsing(true);
    view.OpenUrl("https://example.test/d");
    // The fourth start, hence black. The third, just before, was gray again, so only this step
    // shows that a clean-up really drops the old texture.
    EXPECT_EQ(widget.GetMainTexture(), Texture::Plain("black"));
    view.StopBrowsing(true);
    WebBrowserControl::CleanUp();
}

TEST(WebBrowserControl, MovesThePagesPointerUpToTheEdgesOfTheView) {
    WebBrowserControl::CleanUp();
    auto owned = std::make_unique<PagesBrowser>();
    // Taken before ownership moves into the control, and valid only until the CleanUp at the end.
    PagesBrowser& browser = *owned;
    WebBrowserControl::Initialize(std::move(owned));
    auto& view = *MakeInterface(R"(<Node size="200 100" collider="true"><UITexture/><WebBrowserControl/></Node>)")
                      ->Get<WebBrowserControl>();
    view.OpenUrl("https://example.test/");
    // Offsets up and right from the middle of the view, 200 by 100 screen pixels.
    const Vector2 middle = ScreenCenterOf(*view.GetNode());
    // Page points count from the top-left corner, so an offset of 100, 50 from the middle is 200,
    // 0 on the page. The edges themselves belong to the view, while one pixel beyond them, at 101
    // or 51, sends nothing. Fractions are rounded: 100 + 1.7 becomes 102.
    const struct {
        Vector2 Mouse;
        std::optional<glm::ivec2> Page;
    } cases[] = {
        {{100, 50}, glm::ivec2{200, 0}},  {{100, -50}, glm::ivec2{200, 100}}, {{-100, -50}, glm::ivec2{0, 100}},
        {{1.7f, 0}, glm::ivec2{102, 50}}, {{101, 0}, std::nullopt},           {{0, 51}, std::nullopt},
    };
    for (const auto& test : cases) {
        // Moves from the case before are dropped, so that an expected silence is not hidden by
        // older entries.
        browser.Moves.clear();
        MoveMouse(middle + test.Mouse);
        if (test.Page)
            EXPECT_THAT(browser.Moves, testing::Contains(*test.Page)) << test.Mouse.x << "," << test.Mouse.y;
        else
            EXPECT_THAT(browser.Moves, testing::IsEmpty()) << test.Mouse.x << "," << test.Mouse.y;
    }

    // A view that takes no keys is never given the keyboard.
    ClickAt(middle);
    EXPECT_FALSE(WebBrowserControl::HasFocus());
    view.StopBrowsing(true);
    WebBrowserControl::CleanUp();
}

} // namespace

} // namespace Tarvish::Testing

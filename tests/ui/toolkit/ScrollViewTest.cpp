/*
 * Drives scroll views, a nested view, a scroll bar and sliders through injected mouse, wheel and
 * finger input, then checks where the content ends up. Each case builds its nodes from markup,
 * makes a gesture, lets time or frames run, and reads node positions or bar values. The fixture's
 * cases share one view 200 high over content 1000 high, so its offset runs from 0 to 800. The
 * pause between a gesture and its release matters: releasing at once leaves speed to coast on,
 * while holding still first lets the motion settle.
 */
#include "engine/input/Input.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/ScrollBar.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {
namespace {

// Most gestures start at this screen point, so the interface built by each test has to lie under
// it.
const Vector2 Middle(640, 360);

// A view 200 high over content 1000 high.
class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        // With clip="0" the view has no soft edges to keep clear of, so offsets come out as round
        // numbers. Strip holds a row 900 wide in a view 300 wide, which gives the nested view
        // something to scroll.
        MakeInterface(R"(<Node name="Frame" size="300 200">
            <Node name="View" scroll="vertical" clip="0" anchor="fill"><UIScrollView vertical-scroll-bar="Bar"/>
              <Node name="Content" size="auto 1000" anchor="fill-top" collider="true">
                <Node name="Strip" scroll="horizontal" size="auto 40" anchor="fill-top"><Node size="900 40" anchor="left"/></Node>
              </Node></Node>
            <Node name="Bar" size="10 auto" anchor="fill-right 0 -20"><ScrollBar foreground="Handle" direction="top-to-bottom"/>
              <Node name="Handle" anchor="fill"/></Node></Node>)");
        View = &Named<UIScrollView>("View");
    }

    // The view scrolls by moving its own node, and its content goes along. The value is 0 at the
    // top and 1000 - 200 = 800 at the end; dragging upwards raises it.
    float Offset() const { return View->GetNode()->LocalPosition().y; }

    Ref<UIScrollView> View;
};

TEST_F(ScrollView, ADragMovesTheContentUnderAFixedRegionAndIsNoClick) {
    int clicks = 0;
    PointerEvents::Get(&Named("Content"))->Clicked.Add(View.Get(), [&] { ++clicks; });
    EXPECT_EQ(Offset(), 0);
    // The 30 sideways must have no effect, as this view scrolls only vertically. Of the 100
    // upwards 90 arrive, since the step that starts the drag moves nothing.
    Drag(Middle, {30, 100});
    // Held still for a second, the drag has no speed left when it is released, so the offset stays
    // near 90 instead of coasting on.
    RunFor(1);
    Release();
    RunFor(1);
    EXPECT_NEAR(Offset(), 90, 0.5f) << "the first step only starts the drag";
    // The node has moved by 90, yet the clipped region must still be 300 by 200 around the same
    // centre. The view therefore has to shift the region against its own movement.
    EXPECT_EQ(View->Panel()->BoxIn(nullptr), Box2::Around({}, {300, 200}));
    EXPECT_EQ(clicks, 0);
    // A press without movement does click, which proves the handler was connected when the drag
    // left the count at 0.
    ClickAt(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollView, AFlingCoastsToAStopWithinTheBounds) {
    int stops = 0;
    View->OnStoppedMoving.Add(View.Get(), [&] { ++stops; });
    // Released with no pause, 80 units of drag must carry the content beyond 200, and the end of
    // the coasting is reported exactly once.
    Drag(Middle, {0, 80}, 8);
    Release();
    RunFor(4);
    EXPECT_GT(Offset(), 200);
    EXPECT_EQ(stops, 1);
    // This stronger fling would overshoot, so it must settle at the last offset, 800, where the
    // bar reads 1.
    Drag(Middle, {0, 300}, 4);
    Release();
    RunFor(4);
    EXPECT_NEAR(Offset(), 800, 0.5f);
    EXPECT_EQ(Named<ScrollBar>("Bar").GetValue(), 1);
}

TEST_F(ScrollView, PastItsEndItResistsAndSpringsBackOnlyOnRelease) {
    Drag(Middle, {0, -110}, 11);
    RunFor(1);
    // Past the end the content follows at a reduced rate: a pull of 110 shows as about 55. It
    // stays there for as long as the finger holds it.
    EXPECT_NEAR(Offset(), -55, 0.5f);
    Release();
    // Straight after the release it is still well outside, so the way back is a movement over time
    // and not a jump.
    EXPECT_LT(Offset(), -40);
    RunFor(1.5);
    EXPECT_EQ(Offset(), 0);

    // With this effect there is no spring to wait for: the content is back at its edge right after
    // the release, with no further time run.
    View->Effect = UIScrollView::DragEffect::Momentum;
    Drag(Middle, {0, -110});
    RunFor(1);
    Release();
    EXPECT_NEAR(Offset(), 0, 0.5f);
}

TEST_F(ScrollView, ANestedViewTakesOnlyTheDragsThatGoItsWay) {
    // Across tells which view must move: true for the horizontal strip, false for the vertical
    // view around it.
    struct Case {
        Vector2 Way;
        bool Across;
    };
    // The last is as much across as upright, and goes up and down.
    for (const auto& [way, across] : {Case{{-100, 20}, true}, Case{{-20, 100}, false}, Case{{-30, 30}, false}}) {
        // This puts only the outer view back to its top. The strip keeps its place from case to
        // case, so its movement is measured from a position noted before each drag.
        View->SetDragAmount(0, 0, true);
        const float before = Named("Strip").LocalPosition().x;
        Drag(ScreenCenterOf(Named("Strip")), way);
        RunFor(1);
        Release();
        const float strip = before - Named("Strip").LocalPosition().x;
        // The chosen view must clearly move and the other must stay within 1 unit. For {-100, 20}
        // the strip moves by more than 15 while Offset() stays near 0; for the tie {-30, 30} it is
        // the reverse.
        EXPECT_GT(across ? strip : Offset(), 15) << way.x << "," << way.y;
        EXPECT_NEAR(across ? Offset() : strip, 0, 1) << way.x << "," << way.y;
    }
}

TEST_F(ScrollView, TheWheelAndTheBarScrollIt) {
    MoveMouse(Middle);
    Input::Inject::Wheel({0, -1});
    RunFor(3);
    // One notch of the wheel is smoothed over time, so the offset is read after three seconds and
    // with a wide tolerance.
    EXPECT_NEAR(Offset(), 32, 8);
    // The handle takes the visible share of the content, 200 / 1000 = 0.2.
    EXPECT_NEAR(Named<ScrollBar>("Bar").GetBarSize(), 0.2f, 0.001f);

    View->ResetPosition();
    // The handle is 40 of the bar's 200, so it spans 60 to 100 above the centre when at the top,
    // and 90 falls on it. It has 160 left to travel; 80 downwards is half of that, and half of 800
    // is 400.
    Drag(ScreenCenterOf(Named("Bar")) + Vector2(0, 90), {0, -80});
    EXPECT_NEAR(Offset(), 400, 1);
}

TEST_F(ScrollView, FixedBoundsOutlastMeasuringAndTheHookCanStopADrag) {
    // These bounds are 500 high, so the last offset becomes 500 - 200 = 300. Were the content
    // measured again by the update below, it would be 800.
    View->SetFixedBounds({{-150, -400, 0}, {150, 100, 0}});
    View->UpdateScrollbars(true);
    View->SetDragAmount(0, 1, true);
    EXPECT_EQ(Offset(), 300);

    // The hook is static, so it is called for scroll views in general and not for this one alone.
    // It gets the offset by reference, and zeroing it cancels the movement before it is applied.
    UIScrollView::OnPreDrag.Add(View.Get(), [](Vector3& offset) { offset = {}; });
    Drag(Middle, {0, -80});
    Release();
    RunFor(1);
    EXPECT_EQ(Offset(), 300);
}

// Popups are filled and reset while hidden, and may be laid out anew before they show.
TEST_F(ScrollView, AResetWhileHiddenHoldsWhenTheViewShows) {
    // The bar is hidden along with the view, because both are children of this frame. Its value
    // must therefore also be right once they show again.
    Node& frame = *View->GetNode()->Parent();
    View->SetDragAmount(0, 1, true);
    frame.SetActive(false);
    View->ResetPosition();
    frame.SetActive(true);
    RunFrames();
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Named<ScrollBar>("Bar").GetValue(), 0);

    // A scroll asked for after the reset is the one that holds.
    frame.SetActive(false);
    View->ResetPosition();
    View->SetDragAmount(0, 1, true);
    frame.SetActive(true);
    RunFrames();
    EXPECT_EQ(Offset(), 800);
}

// Without bars, nothing else puts the content back where the reset left it once the view is laid out anew.
TEST(ScrollViewWithoutBars, FilledWhileHiddenItShowsClearOfItsSoftEdges) {
    MakeInterface(R"(<Node name="Frame" size="300 200" active="false">
        <Node name="View" scroll="vertical" anchor="fill"><UIScrollView/>
          <Node name="Text" size="auto 40" anchor="fill-top"/></Node></Node>)");
    Node& frame = Named("Frame");
    auto& view = Named<UIScrollView>("View");
    const auto text = [] { return Named<UIWidget>("Text").BoxIn(nullptr); };
    // The text grows from 40 to 400 while the frame is inactive, so the reset has to work from the
    // new height and not from the one in the markup.
    Named<UIWidget>("Text").SetDimensions(300, 400);
    view.ResetPosition();
    frame.SetActive(true);
    RunFrames();
    // The view reaches from -100 to 100, and its soft edge keeps the text 8 short of the top: 100
    // - 8 = 92.
    EXPECT_EQ(text().Max.y, 92) << "before it ever woke";

    // One that ends at the bottom, made taller while hidden, shows its end at the bottom of the taller view.
    view.ContentPivot = Pivot::BottomLeft;
    frame.SetActive(false);
    view.ResetPosition();
    // The height changes after the reset, so a position worked out at the time of the reset would
    // be wrong. At 300 high the bottom is at -150, and the soft edge puts the text's end at -142.
    frame.Get<UIWidget>()->SetDimensions(300, 300);
    frame.SetActive(true);
    RunFrames();
    EXPECT_EQ(text().Min.y, -142);
}

TEST_F(ScrollView, ASecondFingerDoesNotEndTheDrag) {
    // The same finger is reported at three heights with frames run in between, so that it is seen
    // to move and starts a drag.
    for (const float height : {0.f, 20.f, 40.f}) {
        Input::Inject::Finger(0, Middle + Vector2(0, height), true);
        RunFrames();
    }
    // The second finger comes and goes while the first is still down, so the drag has to be tied
    // to the finger that began it.
    Input::Inject::Finger(1, Middle, true);
    Input::Inject::Finger(1, Middle, false);
    RunFrames(3);
    EXPECT_TRUE(View->IsDragging());
}

// A panel that does not cull while it is dragged counts all of its content as inside until the finger lets go.
TEST(ScrollViewCulling, APanelMayKeepItsContentInsideWhileItIsDragged) {
    MakeInterface(R"(<Node size="300 200"><Node name="View" scroll="vertical" clip="0" anchor="fill"><UIScrollView/>
        <Node name="Content" size="auto 1000" anchor="fill-top" collider="true">
          <Node name="Far" size="40 40" anchor="bottom"><UISprite sprite="white"/></Node></Node></Node></Node>)");
    UIPanel& panel = Named<UIPanel>("View");
    const UIWidget& far = Named<UIWidget>("Far");
    RunFrames();
    ASSERT_FALSE(far.IsVisible());
    for (const bool culls : {true, false, true}) {
        panel.CullWhileDragging = culls;
        // The finger moves down, which pulls the content past its top and takes Far no nearer to
        // the view. Only the culling setting can make Far visible here.
        for (const float height : {0.f, -20.f, -40.f}) {
            Input::Inject::Finger(0, Middle + Vector2(0, height), true);
            RunFrames();
        }
        ASSERT_TRUE(Named<UIScrollView>("View").IsDragging());
        EXPECT_EQ(far.IsVisible(), !culls) << culls;
        Input::Inject::Finger(0, Middle, false);
        // After the release Far is hidden whatever the setting, once the content has had time to
        // settle.
        RunFor(2);
        EXPECT_FALSE(far.IsVisible()) << culls;
    }
}

TEST(Slider, SnapsToItsStepsAndKeepsItsDragsFromTheList) {
    MakeInterface(R"(<Node name="View" scroll="unrestricted" size="300"><Node name="Bar" size="200 20">
        <Slider foreground="Fill" thumb="Knob" number-of-steps="5" value="0"/>
        <Node name="Fill" anchor="fill"/><Node name="Knob" size="40"/></Node></Node>)");
    // The press is 15 above the middle: outside the bar, which reaches only 10, but still on the
    // knob, which reaches 20. The move of 140 over 200 gives 0.7, and five steps lie 0.25 apart,
    // so it snaps to 0.75.
    Drag(ScreenCenterOf(Named("Knob")) + Vector2(0, 15), {140, 0});
    EXPECT_EQ(Named<Slider>("Bar").GetValue(), 0.75f);
    // The knob sits at the snapped value, not under the pointer: 0.75 * 200 - 100 = 50.
    EXPECT_EQ(Named("Knob").Position().x, 50);
    EXPECT_EQ(Named("View").LocalPosition(), Vector3());
    Release();
    Strike(KeyCode::LeftArrow);
    EXPECT_EQ(Named<Slider>("Bar").GetValue(), 0.5f);
}

TEST(Slider, ADragThatTheLostFocusLetsGoOfPutsTheValueBack) {
    MakeInterface(
        R"(<Node name="Bar" size="200 20"><Slider foreground="Fill" thumb="Knob" number-of-steps="5" value="0"/>
        <Node name="Fill" anchor="fill"/><Node name="Knob" size="40"/></Node>)");
    auto& slider = Named<Slider>("Bar");
    int finished = 0;
    slider.DragFinished.Add(&slider, [&] { ++finished; });
    Drag(ScreenCenterOf(Named("Knob")), {140, 0});
    EXPECT_EQ(slider.GetValue(), 0.75f);
    // Losing the focus cancels the drag instead of finishing it: the value from before the drag
    // returns and DragFinished is not raised.
    LoseFocusAndComeBack();
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace Tarvish::Testing

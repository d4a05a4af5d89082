/*
 * Drives the interface's animation components on small nodes built from markup and checks their
 * state after set stretches of simulated time. Each test builds its nodes, starts the effect by a
 * call, a click or by enabling it, advances with RunFor, RunFrames or Frame::Step, and then reads
 * alpha, scale, colour, position or callback counts. The waits are chosen to fall clearly before
 * or after the moment at which a tween ends. The page tests also check that pages moved into
 * clipping panels during a turn come back to the book.
 */
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/effects/PageEffect.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/UIVibrator.h"
#include "ui/framework/utility/OnBlurMasking.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

// The fields are spliced into the TweenerPlayer tag as further attributes. Without them a play of
// group 0 lasts 0.4 s: alpha goes from 0 to 1 in the first 0.2 s, then the delayed tween takes it
// from 1 to 0.5. Grow belongs to group 1 and takes 0.2 s.
TweenerPlayer& MakePlayer(std::string_view fields = {}) {
    return *MakeInterface(
                Concat(R"(<Node size="100" collider="true"><TweenerPlayer tweeners="Fade Grow" )", fields, R"(/>
        <Node name="Fade" size="10" tween="alpha 1 0.5 0.2 delay=0.2; alpha 0 1 0.2"/>
        <Node name="Grow" size="10" tween="scale 1 2 0.2 group=1"/></Node>)"))
                ->Get<TweenerPlayer>();
}

TEST(TweenerPlayer, PlaysOneGroupFromItsOpeningValueAndReportsOnce) {
    TweenerPlayer& player = MakePlayer();
    const UIWidget& fade = Named<UIWidget>("Fade");
    int finished = 0;
    const Callback<> count{&Sandbox::Current(), [&] { ++finished; }};

    player.Play(count);
    // Both alpha tweens sit on one node and the delayed one is listed first, opening at 1. The
    // value shown at once must still be that of the tween that runs first, which is 0.
    EXPECT_EQ(fade.GetAlpha(), 0);
    // At 0.3 s the first tween has ended but the delayed one runs until 0.4 s, so the group has
    // not finished; at 0.6 s it has.
    RunFor(0.3);
    EXPECT_EQ(finished, 0);
    RunFor(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fade.GetAlpha(), 0.5f);
    EXPECT_EQ(Named("Grow").LocalScale().x, 1);

    // Group 1 backwards after a delay of 0.5 s. At 0.4 s it still waits but already shows 2, the
    // value it starts from in reverse; at 0.8 s it has passed its end at 0.7 s and is back at 1.
    player.Play(false, count, 0.5f, 1);
    RunFor(0.4);
    EXPECT_EQ(Named("Grow").LocalScale().x, 2);
    RunFor(0.4);
    EXPECT_EQ(Named("Grow").LocalScale().x, 1);
    EXPECT_EQ(finished, 2);

    // Stopping during the delay leaves the opening alpha of 0 in place and drops the callback, so
    // the count stays at 2.
    player.Play(count, 0.1f);
    player.Stop();
    RunFor(1);
    EXPECT_EQ(fade.GetAlpha(), 0);
    EXPECT_EQ(finished, 2);
}

TEST(TweenerPlayer, APlayBegunByAFinishCallbackKeepsItsOwnCallbackAndItsNode) {
    TweenerPlayer& player = MakePlayer(R"(deactive-when-finish="true")");
    const Owner* test = &Sandbox::Current();
    bool chainEnded = false;
    // The first play ends at 0.4 s and its callback starts group 1, which ends at 0.6 s. The
    // finish of the first must neither clear the callback just given nor deactivate the node, or
    // the second play would be cut off; the node goes inactive once the chain is over.
    player.Play({test, [&] { player.Play({test, [&] { chainEnded = true; }}, 0, 1); }});
    RunFor(1);
    EXPECT_TRUE(chainEnded);
    EXPECT_FALSE(player.GetNode()->IsActiveSelf());
}

TEST(TweenerPlayer, TellsOfADelayedPlayAtOnceAndKeepsAGivenDuration) {
    TweenerPlayer& player = MakePlayer();
    int plays = 0, finished = 0;
    player.Played.Add(&Sandbox::Current(), [&] { ++plays; });
    const Callback<> count{&Sandbox::Current(), [&] { ++finished; }};

    // The arguments after the callback are delay, group and duration. The play is reported at once
    // though no tween runs yet, and its end falls at 0.5 + 0.2 + 0.4 = 1.1 s, between the checks
    // at 1 s and 1.2 s.
    player.Play(count, 0.5f, 0, 0.4f);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(player.PlayingTweenerCount(), 0);
    RunFor(1);
    EXPECT_EQ(finished, 0) << "the later tween waits 0.2 s and then runs for 0.4 s";
    RunFor(0.2);
    EXPECT_EQ(finished, 1);

    player.Play(count);
    // Without a new duration the tweens keep 0.4 s, so the end comes at 0.2 + 0.4 = 0.6 s. With
    // the 0.2 s from the markup it would have come at 0.4 s, and the check at 0.5 s would fail.
    RunFor(0.5);
    EXPECT_EQ(finished, 1) << "still at the duration given before";
    RunFor(0.2);
    EXPECT_EQ(finished, 2);
}

TEST(TweenerPlayer, LoopsFromAClick) {
    TweenerPlayer& player = MakePlayer(R"(play-when-click="true" loop="true")");
    int plays = 0;
    player.Played.Add(&Sandbox::Current(), [&] { ++plays; });
    Click(*player.GetNode());
    RunFor(1);
    // A round takes 0.4 s, so plays begin at 0, 0.4 and 0.8 s; each repeat is reported like the
    // first.
    EXPECT_EQ(plays, 3);
}

TEST(TweenerPlayer, ABlurOverlayPlaysItAndARecoveringTweenEndsInItsOwnColour) {
    Node& node = *MakeInterface(R"(<Node><OnBlurMasking blur-tweener="Flash"/><Node name="Flash" size="10">
        <TweenColorRecover from="#ff0000" to="#00ff00" duration="0.2" recover-color="#0000ff" enabled="false"/>
        <TweenerPlayer tweeners="."/></Node></Node>)");
    EXPECT_FALSE(Named("Flash").IsActive());
    // The blur activates the hidden node and starts its player. The colour is red at once and,
    // after the 0.2 s tween, the blue of recover-color rather than the green it was heading for.
    node.Get<OnBlurMasking>()->OnBlur(true);
    EXPECT_EQ(Named<UIWidget>("Flash").GetColor(), (Color{1, 0, 0}));
    RunFor(0.3);
    EXPECT_EQ(Named<UIWidget>("Flash").GetColor(), (Color{0, 0, 1}));
}

TEST(AnimationWidget, OnlyAFadeThatEndsAtNothingDeactivates) {
    Node& node = *MakeInterface(R"(<Node size="10"/>)");
    AnimationWidget& animation = *AnimationWidget::Get(&node, 0.4f, 0, true);
    animation.SetAlpha(0);
    RunFor(0.2);
    // Turned round halfway through a 0.4 s fade, the animation goes on from the alpha it has
    // reached, about 0.5, instead of jumping. The abandoned fade to 0 must not deactivate the node
    // later.
    animation.SetAlpha(1);
    EXPECT_NEAR(animation.GetAlpha(), 0.5, 0.05);
    RunFor(0.5);
    EXPECT_TRUE(node.IsActive());
    animation.SetAlpha(0);
    RunFor(0.5);
    EXPECT_FALSE(node.IsActive());
}

TEST(Vibrator, SwingsLessAndLessAndAlwaysComesBack) {
    Node& node = *MakeInterface(R"(<Node position="100 0"><UIVibrator amplitude="10 0"/></Node>)");
    auto& vibrator = *node.Get<UIVibrator>();
    EXPECT_FALSE(vibrator.IsEnabled());
    vibrator.SetEnabled(true);
    // Exact steps are used because the offset depends on the time. It swings by half the amplitude
    // and shrinks linearly: 5 * (1 - 0.025) = 4.875 to the right, then at 0.075 s 5 * (1 - 0.075)
    // = 4.625 to the left.
    Frame::Step(0.025);
    EXPECT_NEAR(node.LocalPosition().x, 104.875, 0.01);
    Frame::Step(0.05);
    EXPECT_NEAR(node.LocalPosition().x, 95.375, 0.01);
    // Deactivating in mid swing has to put the node back at once, or it would keep the offset as
    // its resting place.
    node.SetActive(false);
    EXPECT_EQ(node.LocalPosition().x, 100);

    node.SetActive(true);
    vibrator.SetEnabled(true);
    RunFor(1.1);
    EXPECT_FALSE(vibrator.IsEnabled());
    EXPECT_EQ(node.LocalPosition().x, 100);
}

TEST(PageEffect, TheFlapFollowsThePointerAndThePagesGoBack) {
    Node& book = *MakeInterface(R"(<Node size="400 200">
        <Node name="NextLeft" anchor="fill right=50%"/><Node name="NextRight" anchor="fill left=50%"/>
        <Node name="Left" anchor="fill right=50%"/><Node name="Right" anchor="fill left=50%"/></Node>)");
    const auto page = [](std::string_view name) { return &Named<UIWidget>(name); };
    // Corner 0 is the lower left one, in coordinates whose origin is the middle of the book: a
    // right page lying flat has it at (0, -100).
    const auto corner = [&](std::string_view name) { return Vector2(page(name)->WorldCorners()[0]); };
    PageEffect::Begin(book, {page("Left"), page("Right")}, {page("NextLeft"), page("NextRight")}, 0, false);

    MoveMouse(ScreenCenterOf(book) + Vector2(100, -50));
    EXPECT_LT(glm::distance(corner("NextLeft"), {100, -50}), 1);
    EXPECT_LT(glm::distance(corner("NextRight"), {0, -100}), 1);
    // A pointer far outside the book must not widen the clipping panel beyond one page, which is
    // 200 wide.
    MoveMouse(ScreenCenterOf(book) + Vector2(-600, -90));
    EXPECT_LE(Named("NextLeft").GetInParents<UIPanel>()->GetWidth(), 200);

    PageEffect::End(book);
    RunFrames();
    // The pages were moved under panels for the turn, so their place among the children, which
    // decides what they are drawn over, is checked along with position and size.
    EXPECT_EQ(book.Child(0), &Named("NextLeft"));
    EXPECT_EQ(book.Child(1), &Named("NextRight"));
    EXPECT_EQ(corner("NextLeft"), corner("Left"));
    EXPECT_EQ(page("NextRight")->LocalSize(), Vector2(200));
}

// Left to right, held at the middle of the outer edge: a pointer over the page folds its bottom corner; one low
// enough that the bottom corner would leave the spread folds the top corner instead.
TEST(PageEffect, APointerBelowThePageFoldsItsTopCorner) {
    Node& book = *MakeInterface(R"(<Node size="400 200">
        <Node name="NextLeft" anchor="fill right=50%"/><Node name="NextRight" anchor="fill left=50%"/>
        <Node name="Left" anchor="fill right=50%"/><Node name="Right" anchor="fill left=50%"/></Node>)");
    const auto page = [](std::string_view name) { return &Named<UIWidget>(name); };
    PageEffect::Begin(book, {page("Left"), page("Right")}, {page("NextLeft"), page("NextRight")}, 0.5f, true);
    auto& effect = *book.Get<PageEffect>();
    // Disabled, the effect no longer follows the mouse by itself, and Drag alone sets the pointer.
    effect.SetEnabled(false);

    struct Case {
        Vector2 Pointer;
        bool Top;
        // Each page hangs in its turning panel by one corner: the back of the turning page, the uncovered page.
        Vector2 Flap, Uncovered;
    };
    // Pages are 200 square and placed by their middle, so an offset of (-100, 100) means that the
    // page hangs by its lower right corner, and (-100, -100) by its upper right one. The uncovered
    // page mirrors this in x.
    for (const Case& test :
         {Case{{-50, 20}, false, {-100, 100}, {100, 100}}, Case{{-100, -160}, true, {-100, -100}, {100, -100}}}) {
        effect.Drag(test.Pointer);
        EXPECT_EQ(Vector2(Named("NextRight").LocalPosition()), test.Flap) << test.Top;
        EXPECT_EQ(Vector2(Named("NextLeft").LocalPosition()), test.Uncovered) << test.Top;
        for (const std::string_view moved : {"NextRight", "NextLeft"}) {
            const Vector4 clip = Named(moved).GetInParents<UIPanel>()->GetBaseClipRegion();
            EXPECT_EQ(clip.y > 0, !test.Top) << moved << " is shown on the corner's side of the fold";
            EXPECT_LE(clip.z, 200) << moved;
        }
    }
    // A second turn begun before the first ends gives the first one's pages back before taking them again.
    PageEffect::Begin(book, {page("Left"), page("Right")}, {page("NextLeft"), page("NextRight")}, 0.5f, false);
    PageEffect::End(book);
    EXPECT_EQ(Named("NextRight").Parent(), &book);
    EXPECT_EQ(Vector2(Named("NextRight").LocalPosition()), Vector2(100, 0));
    EXPECT_EQ(Named("NextRight").LocalRotation(), Quaternion());
}

} // namespace

} // namespace Tarvish::Testing

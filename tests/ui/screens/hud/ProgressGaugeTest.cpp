/*
 * Plays timers on the gauges of the HUD and checks their pooling, fades, placement and ending. A
 * test makes a timer with For, hands it to Timer::Play, which returns a gauge of the wanted class
 * from the group, then runs frames and looks at the gauge's alpha and state. A finished gauge goes
 * back to the group's pool with its icons and offset cleared, so pointers kept by a test can be
 * compared with what a later Play returns.
 */
#include "logic/timers/TimerSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/ActionProgressGauge.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Timer::InterruptCondition;
using Logic::Timer::Timer;

class Gauges : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"hud/gauges/"});
        // The result is dropped: the call is there only for its effect, ahead of the first frames.
        TimerSystem::Instance();
        RunFrames(2);
        ASSERT_NE(Group(), nullptr);
    }
    static ProgressGaugeGroup* Group() { return UIManager::FindScript<ProgressGaugeGroup>(); }
    // Makes a timer that runs for the given seconds from now, or from startsIn seconds later:
    // For(5, 3) starts in 3 s and ends in 8 s.
    static std::shared_ptr<Timer> For(float seconds, float startsIn = 0) {
        return std::make_shared<Timer>(Timer::Now() + startsIn, Timer::Now() + startsIn + seconds);
    }
    // As a member it is constructed before SetUp starts the screens and destroyed after TearDown.
    Display display;
};

TEST_F(Gauges, CopiesArePooledByExactClassAndComeBackAfterTheirRuns) {
    // Counts by the scene's active nodes, as a check on the group's own ActiveCount.
    const auto active = [] { return Group()->GetNode()->GetAllInChildren<ProgressGauge>(Inactive::Skip).size(); };
    EXPECT_EQ(active(), 0u) << "The templates stay hidden";
    auto first = For(1);
    auto second = For(1);
    auto* a = Timer::Play<IconProgressGauge>(first);
    auto* b = Timer::Play<IconProgressGauge>(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Group()->ActiveCount(), 2u);
    EXPECT_EQ(active(), 2u);
    // IconProgressGauge is not handed out for its base class; the caller gets null and has to
    // check for it.
    EXPECT_EQ(Timer::Play<ProgressGauge>(For(1)), nullptr) << "Only an exact class has a template";

    RunFor(2);
    EXPECT_EQ(Group()->ActiveCount(), 0u);
    EXPECT_FALSE(a->GetNode()->IsActive());
    auto* c = Timer::Play<IconProgressGauge>(For(1));
    auto* d = Timer::Play<IconProgressGauge>(For(1));
    // The order in which the pool gives its copies back is left open; only their identity counts.
    EXPECT_THAT((std::vector{c, d}), testing::UnorderedElementsAre(a, b)) << "No copy is made while the pool has one";
}

TEST_F(Gauges, AFutureStartKeepsTheGaugeHiddenThenItFadesInOverHalfASecond) {
    auto* gauge = Timer::Play<IconProgressGauge>(For(5, 3));
    gauge->AddIcon("icon_question");
    RunFor(2.9);
    EXPECT_EQ(gauge->Widget()->GetAlpha(), 0);
    EXPECT_FALSE(gauge->IsPlaying());
    // Now 3.25 s in, a quarter of a second into the fade, so alpha is between its ends; the next
    // 0.6 s leads to 3.85 s, past the fade's end at 3.5 s.
    RunFor(0.35);
    EXPECT_TRUE(gauge->IsPlaying());
    EXPECT_GT(gauge->Widget()->GetAlpha(), 0.1f);
    EXPECT_LT(gauge->Widget()->GetAlpha(), 1);
    RunFor(0.6);
    EXPECT_EQ(gauge->Widget()->GetAlpha(), 1);
}

TEST_F(Gauges, IconsAreCentredInARowJoinedByPlusMarksAndForgottenAfterTheRun) {
    auto timer = For(1);
    auto* gauge = Timer::Play<IconProgressGauge>(timer);
    gauge->AddIcon("icon_question");
    gauge->AddIcon("icon_plus");
    // Two icons make three entries, as the plus mark between them counts as one.
    ASSERT_EQ(gauge->Row().size(), 3u);
    // The outer edges are half a width beyond the end entries' centres; a centred row has them
    // equally far from zero, whatever the widths.
    const float left = gauge->Row().front()->GetNode()->LocalPosition().x - gauge->Row().front()->Width() / 2.0f;
    const float right = gauge->Row().back()->GetNode()->LocalPosition().x + gauge->Row().back()->Width() / 2.0f;
    EXPECT_NEAR(left, -right, 0.5);
    EXPECT_NEAR(gauge->Row().front()->GetNode()->LocalPosition().y, 50, 0.5);
    RunFor(2);
    EXPECT_TRUE(gauge->Row().empty());
}

TEST_F(Gauges, ACountdownPulsesOnlyInItsLastTenSeconds) {
    auto timer = For(20);
    auto* gauge = Timer::Play<TimerProgressGauge>(timer);
    ASSERT_NE(gauge, nullptr);
    // The seconds left are rounded up: 9.5 counts as ten and keeps full alpha, while 8.5 counts as
    // nine and is halfway down.
    RunFor(10.5 - FrameSeconds);
    EXPECT_NEAR(gauge->Widget()->GetAlpha(), 1, 1e-3) << "9.5 s left is still ten whole seconds";
    RunFor(1);
    EXPECT_NEAR(gauge->Widget()->GetAlpha(), 0.5, 0.02) << "8.5 s left";
}

TEST_F(Gauges, AStopOrAMissingTimerEndsTheRunAndTheNextRunFollowsNobodyInParticular) {
    auto timer = For(10);
    auto* gauge = Timer::Play<ActionProgressGauge>(timer);
    ASSERT_NE(gauge, nullptr);
    // Differs from the default, so the last check can tell that the end of the run put the offset
    // back; otherwise a pooled gauge would carry it into its next run.
    gauge->SetOffset({0, 400, 0});
    RunFor(1);
    timer->Stop(true);
    RunFor(1);
    EXPECT_FALSE(gauge->IsRunning());
    EXPECT_EQ(gauge->PositionOffset, ProgressGauge::DefaultOffset);
}

TEST_F(Gauges, ANewTimerDuringARunKeepsItsFadeAndAGoneTargetEndsTheRunAtOnce) {
    auto* gauge = Timer::Play<IconProgressGauge>(For(20));
    ASSERT_NE(gauge, nullptr);
    gauge->AddIcon("icon_question");
    RunFor(1);
    ASSERT_EQ(gauge->Widget()->GetAlpha(), 1);
    auto next = For(30);
    // Called on the gauge itself, this swaps the timer within the run, whereas Timer::Play would
    // ask the group for a gauge.
    gauge->Play(next);
    // One frame is far shorter than the half-second fade, so a fade begun again would still show
    // as an alpha below 1.
    RunFrames(1);
    EXPECT_EQ(gauge->GetTimer(), next);
    EXPECT_EQ(gauge->Widget()->GetAlpha(), 1) << "The fade-in does not begin again";

    Node* tree = Node::Create("Tree");
    gauge->SetTarget(tree, {0, 300, 0});
    // The node is gone before the next frame, and the gauge has just that one frame to notice it,
    // although its timer has nearly 30 s left.
    tree->DestroyNow();
    RunFrames(1);
    EXPECT_FALSE(gauge->IsRunning()) << "No ending is played for what is gone";
    EXPECT_FALSE(gauge->GetNode()->IsActive());
    EXPECT_EQ(gauge->PositionOffset, ProgressGauge::DefaultOffset);
    EXPECT_EQ(Timer::Play<IconProgressGauge>(For(1)), gauge) << "Back in the pool";
}

TEST_F(Gauges, AnActionsGaugeFadesOutOverItsFadeTimeOnceItsTimerStops) {
    auto timer = For(10);
    auto* gauge = Timer::Play<ActionProgressGauge>(timer);
    ASSERT_NE(gauge, nullptr);
    RunFor(1);
    EXPECT_EQ(gauge->Widget()->GetAlpha(), 1);
    // About 9 s are left on the timer, so the fade can only come from the stop. After 0.15 s of
    // the 0.3 s alpha is near 0.5, and the gauge still counts as running until the fade is over;
    // at 0.35 s it has ended.
    timer->Stop(true);
    RunFor(0.15);
    EXPECT_TRUE(gauge->IsRunning());
    EXPECT_NEAR(gauge->Widget()->GetAlpha(), 0.5f, 0.1f);
    RunFor(0.2);
    EXPECT_FALSE(gauge->IsRunning()) << "Ended once the fade of 0.3 s is over";
}

} // namespace
} // namespace Tarvish

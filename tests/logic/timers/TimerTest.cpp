/*
 * Checks timers at three levels: a bare Timer, the PredictTimer that holds one, and the
 * TimerSystem that watches those registered with it. The tests move time on with RunFor or
 * RunFrames, then read the timer's flags or the lists that event handlers filled. In the fixture
 * the local player is "me", and a timer built without an entity counts as that player's. The
 * system announces starts and ends of the local player's timers on its passes, so a test has to
 * let a frame go by between an action and its report.
 */
#include "app/GameManager.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/TimerSystem.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"

#include <gmock/gmock.h>

#include <limits>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Timer::InterruptCondition;
using Logic::Timer::PredictTimer;
using Logic::Timer::Timer;

TEST(Timers, StoppingRaisesOnlyOnceAndOnlyAfterTheStartAndTellsWhetherItWasEarly) {
    RunFor(1);
    int finished = 0;
    Timer timer(2.0f, InterruptCondition::All);
    timer.Finished.Add(&Sandbox::Current(), [&] { ++finished; });
    // No frame has passed since the timer was made, so this stop sets IsStop but must not raise
    // Finished.
    timer.Stop(true);
    EXPECT_EQ(finished, 0) << "Stopped in the frame it began";
    EXPECT_TRUE(timer.IsStop);

    timer.Set(2.0f, InterruptCondition::All);
    RunFor(0.5);
    // Half a second of two has run, so the first stop counts as an interruption. The second finds
    // the timer stopped and must leave the count at 1.
    timer.Stop(true);
    timer.Stop(true);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(timer.IsInterrupt);

    timer.Set(1.0f, InterruptCondition::All);
    // 1.5 seconds outlast the one-second timer. The stop still raises Finished, but it is no
    // interruption.
    RunFor(1.5);
    timer.Stop(true);
    EXPECT_FALSE(timer.IsInterrupt) << "Stopped after its end";
    EXPECT_EQ(finished, 2) << "The same entity and subject keep their handlers";

    // The span began a second ago and has a second left, so this stop would be heard if the
    // handler had survived the change of entity and subject.
    timer.Set("someone", "other", Timer::Now() - 1, Timer::Now() + 1, InterruptCondition::All);
    timer.Stop(true);
    EXPECT_EQ(finished, 2) << "Another subject drops them";
}

TEST(Timers, AnEndlessTimerHasNoDurationAndNeverRunsOut) {
    const float infinity = std::numeric_limits<float>::infinity();
    // This constructor takes a start and an end moment. An infinite end makes Duration answer -1
    // as a marker, while Remain stays infinite.
    Timer timer(Timer::Now(), infinity);
    EXPECT_EQ(timer.Duration(), -1);
    EXPECT_EQ(timer.Remain(), infinity);
}

TEST(Timers, SetDurationPlacesTheDoneFractionInThePast) {
    // A quarter of 40 seconds is 10, so the timer began 10 seconds ago and has 30 to go.
    Timer timer("p1", "craft", 40, 0.25f);
    EXPECT_FLOAT_EQ(timer.Since, Timer::Now() - 10);
    EXPECT_FLOAT_EQ(timer.Until, Timer::Now() + 30);
}

TEST(PredictTimers, ReplayingKeepsTheProgressShownAndEndsAfterTheNewDuration) {
    PredictTimer predicted("p1", "craft");
    int started = 0;
    predicted.Started.Add(&Sandbox::Current(), [&] { ++started; });
    predicted.Pause();
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(predicted.GetTimer()->IsStop);

    predicted.Play(5);
    // Two of five seconds give a ratio of 0.4. The second Play must hold that ratio and still
    // leave five full seconds, so the span has to stretch backwards: with 0.6 left for 5 seconds
    // it is about 8.3 long.
    RunFor(2);
    const float ratio = predicted.GetRatio();
    EXPECT_NEAR(ratio, 0.4, 0.01);
    predicted.Play(5);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(predicted.GetRatio(), ratio, 1e-4);
    EXPECT_NEAR(predicted.GetTimer()->Until, Timer::Now() + 5, 1e-3);

    int ended = 0;
    predicted.Ended.Add(&Sandbox::Current(), [&] { ++ended; });
    RunFor(1);
    // Two Plays came before this stop, yet the end may be told just once.
    predicted.Stop(true);
    EXPECT_EQ(ended, 1) << "Its own handler outlived every Play";
}

class TimerSystems : public testing::Test {
protected:
    void SetUp() override {
        // Announcements and interruptions depend on this id, so it is set before a timer is made.
        GameManager::PlayerId = "me";
        // The game manager makes the systems afresh when it starts.
        TimerSystem::Instance();
        RunFor(1);
    }
    TimerSystem& System() { return *TimerSystem::Instance(); }
    std::vector<std::pair<std::string, bool>> finished;
    std::vector<std::string> started;
    // Both lists stay empty unless a test calls this before the events it wants to see.
    void Watch() {
        System().FinishedSubjectProgress.Add(&Sandbox::Current(), [this](const std::string& subject, bool interrupted) {
            finished.emplace_back(subject, interrupted);
        });
        System().StartSubjectProgress.Add(&Sandbox::Current(),
                                          [this](const std::string& subject) { started.push_back(subject); });
    }
};

TEST_F(TimerSystems, TimersThatRunOutOrAreEndedReportOnTheNextPassWhetherTheyWereCutShort) {
    Watch();
    auto washing = std::make_shared<Timer>("wash", 1.0f, 0.0f);
    auto building = std::make_shared<Timer>("other", "build", 10.0f, 0.0f);
    System().Register(washing);
    System().Register(building);
    RunFor(1.2);
    EXPECT_THAT(finished, testing::ElementsAre(std::pair<std::string, bool>("wash", false)));
    // Stop finds the timer while it is still listed. The next pass takes it off the list, so the
    // same call then answers false.
    EXPECT_TRUE(System().Stop("other", "build"));
    RunFrames(1);
    EXPECT_FALSE(System().Stop("other", "build")) << "It has left the list";
    EXPECT_EQ(finished.size(), 1u) << "Only the local player's are announced";
    EXPECT_TRUE(System().Timers().empty());
}

TEST_F(TimerSystems, AFutureStartIsAnnouncedWhenTheClockPassesItAndANewerSubjectStopsTheOlder) {
    Watch();
    auto later = std::make_shared<Timer>(Timer::Now() + 0.5f, Timer::Now() + 2);
    // Set gives the timer its entity and subject and passes its own span back, so the start stays
    // half a second ahead.
    later->Set("me", "draw", later->Since, later->Until, InterruptCondition::All);
    System().Register(later);
    RunFrames(1);
    EXPECT_TRUE(started.empty());
    RunFor(0.6);
    EXPECT_THAT(started, testing::ElementsAre("draw"));

    auto newer = std::make_shared<Timer>("wash", 3.0f, 0.0f);
    System().Register(newer);
    // Registering the same timer again must add no second entry. "draw" still had over a second to
    // run, hence its end is reported as cut short.
    System().Register(newer);
    RunFrames(1);
    EXPECT_THAT(finished, testing::ElementsAre(std::pair<std::string, bool>("draw", true)));
    EXPECT_EQ(System().Timers().size(), 1u);
}

TEST_F(TimerSystems, InterruptionsStopOnlyTheLocalPlayersTimersThatAllowThem) {
    auto moving = std::make_shared<Timer>("wash", 3.0f, 0.0f, InterruptCondition::MoveStart);
    auto steady = std::make_shared<Timer>("rest", 3.0f, 0.0f, InterruptCondition::None);
    auto others = std::make_shared<Timer>("other", "wash", 3.0f, 0.0f);
    // Two of these must survive: "rest" allows no interruption, and the last belongs to another
    // entity although its subject matches the first.
    for (const auto& timer : {moving, steady, others}) System().Register(timer);
    EXPECT_TRUE(System().HasTimerExceptPostProcess());
    RunFor(0.1);
    System().StopLocalPlayerTimer(InterruptCondition::MoveStart);
    EXPECT_TRUE(moving->IsStop);
    EXPECT_FALSE(steady->IsStop);
    EXPECT_FALSE(others->IsStop);
}

TEST_F(TimerSystems, PostProcessingAloneIsNoTimer) {
    EXPECT_FALSE(System().HasTimerExceptPostProcess());
    System().Register(std::make_shared<Timer>("structure", "postprocess", 3.0f, 0.0f));
    EXPECT_FALSE(System().HasTimerExceptPostProcess());
    System().Register(std::make_shared<Timer>(3.0f, InterruptCondition::All));
    EXPECT_TRUE(System().HasTimerExceptPostProcess());
}

TEST_F(TimerSystems, ATimerShownWithoutTheGaugeScreenIsStillWatched) {
    auto timer = std::make_shared<Timer>("wash", 0.5f, 0.0f);
    // No gauge is there to return, but the registration must not depend on one, or the timer would
    // never be stopped.
    EXPECT_EQ(Timer::Play<IconProgressGauge>(timer), nullptr);
    EXPECT_THAT(System().Timers(), testing::ElementsAre(timer));
    RunFor(0.6);
    EXPECT_TRUE(timer->IsStop) << "it ran out as any other";
}

} // namespace
} // namespace Tarvish

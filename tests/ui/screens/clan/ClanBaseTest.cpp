/*
 * Checks the arithmetic behind the tribe's base and its research icon: static functions that take
 * the current time as an argument, so no clock, session or screen is involved. `Cycle` builds a
 * battle cycle, and `Held` wraps one into the licences of a tribe that holds a base. Most
 * expectations sit on or beside a moment where the answer changes.
 */
#include "net/messages/estates/Estate.h"
#include "net/messages/progression/Research.h"
#include "ui/screens/clan/ClanResearchIconWidget.h"
#include "ui/screens/clan/base/ClanBasePage.h"
#include "ui/screens/clan/base/ClanBaseWidget.h"
#include "ui/screens/clan/base/ClanBattleCycleWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using UI::ClanBattleCycleWidget;
using UI::ClanResearchIconWidget;
using State = ClanResearchIconWidget::State;

// The arguments run in order of time: start, end of protection, end of cycle. The fields of the
// message stand in another order, so mind which number is which.
Messages::ClanBattle Cycle(double since, double protection, double until) {
    return {.Cycle = 2, .CycleSince = since, .CycleUntil = until, .CycleProtectionUntil = protection};
}

TEST(ClanBattleCycle, TheProtectionTakesItsShareOfTheSegmentsAndACycleOfNoLengthHasPassed) {
    // The protection covers 100 of 300, a third, hence one of the three segments is peace. At 150
    // half the cycle is over and 1.5 segments are filled; at 900 the plain ratio would give 9,
    // which is held at 3.
    const auto third = ClanBattleCycleWidget::SplitCycle(Cycle(0, 100, 300), 3, 0);
    EXPECT_EQ(third.Peace, 1);
    EXPECT_FLOAT_EQ(third.Progress, 0) << "At the start no segment is filled";
    EXPECT_FLOAT_EQ(ClanBattleCycleWidget::SplitCycle(Cycle(0, 100, 300), 3, 150).Progress, 1.5f);
    EXPECT_FLOAT_EQ(ClanBattleCycleWidget::SplitCycle(Cycle(0, 100, 300), 3, 900).Progress, 3) << "Never past the end";
    // Start and end are both 50, so a ratio would divide by zero. The cycle counts as wholly
    // passed instead: its one segment is full and none is peace.
    const auto empty = ClanBattleCycleWidget::SplitCycle(Cycle(50, 50, 50), 1, 60);
    EXPECT_EQ(empty.Peace, 0);
    EXPECT_FLOAT_EQ(empty.Progress, 1);
}

// The cycle starts at 0. `visit` is the moment from which a warp is free again; it lies on the
// licences, beside the base and not inside it.
Messages::EstateLicenses Held(double protection, double until, double visit) {
    Messages::EstateLicenses licenses;
    licenses.ClanCargoWarphole =
        Messages::ClanCargoWarphole{.Location = Messages::RegionTile{}, .BattleInfo = Cycle(0, protection, until)};
    licenses.ClanCargoWarpholeVisitAvailableAt = visit;
    return licenses;
}

TEST(ClanBase, AWarpCostsOnlyAtWarWhileItCoolsDownAndTheViewRefreshesAtTheNextChange) {
    using UI::ClanBaseWidget;
    // At 200 the protection has ended at 100, the cycle runs until 300 and the cooldown until 500,
    // so the warp is paid. The next two lines each take away one of these conditions.
    EXPECT_TRUE(ClanBaseWidget::IsPaidWarp(Held(100, 300, 500), 200));
    EXPECT_FALSE(ClanBaseWidget::IsPaidWarp(Held(100, 300, 500), 50)) << "In peace the warp is free";
    EXPECT_FALSE(ClanBaseWidget::IsPaidWarp(Held(100, 300, 150), 200)) << "The cooldown is over";
    // The answer is the nearest change still ahead. From 50 that is 100, from 120 it is 150, and a
    // visit time of 40 that has passed is skipped. At 400 nothing is left, so there is no refresh.
    EXPECT_EQ(ClanBaseWidget::NextRefresh(Held(100, 300, 150), 50), 100) << "The war begins before the warp is free";
    EXPECT_EQ(ClanBaseWidget::NextRefresh(Held(100, 300, 150), 120), 150);
    EXPECT_EQ(ClanBaseWidget::NextRefresh(Held(100, 300, 40), 50), 100);
    EXPECT_EQ(ClanBaseWidget::NextRefresh(Held(100, 300, 40), 400), std::nullopt);
    EXPECT_EQ(ClanBaseWidget::RatePercent(0.15f), 15);

    using View = UI::ClanBasePage::View;
    EXPECT_EQ(UI::ClanBasePage::ViewFor(Held(100, 300, 0)), View::Main);
    Messages::EstateLicenses lost;
    lost.ClanCargoWarphole =
        Messages::ClanCargoWarphole{.Location = Messages::RegionTile{}, .OccupiedAt = 1, .OccupiedUntil = 2};
    EXPECT_EQ(UI::ClanBasePage::ViewFor(lost), View::Lost);
    // `OccupiedAt` stays set: without an end to the occupation the page is the empty one, the same
    // as for licences that hold no base at all.
    lost.ClanCargoWarphole->OccupiedUntil.reset();
    EXPECT_EQ(UI::ClanBasePage::ViewFor(lost), View::Empty);
    EXPECT_EQ(UI::ClanBasePage::ViewFor({}), View::Empty);
}

TEST(ClanResearchIcon, TheRingEmptiesOverTheEffectThenOverTheCooldown) {
    // Each moment belongs to the state that it starts: 1000 is already cooldown, and 2000 is
    // already ready.
    const Messages::ClanResearch research{.ResearchId = "clan_tailwind", .Until = 1000, .CooltimeUntil = 2000};
    EXPECT_EQ(ClanResearchIconWidget::StateAt(research, 999), State::Active);
    EXPECT_EQ(ClanResearchIconWidget::StateAt(research, 1000), State::Cooltime) << "The effect ends now";
    EXPECT_EQ(ClanResearchIconWidget::StateAt(research, 2000), State::Ready);
    // The third argument is the effect's length and the fourth is the current time. At 400 there
    // are 600 of 600 left, a full ring; at 700 there are 300 left, a half.
    EXPECT_FLOAT_EQ(ClanResearchIconWidget::FillAt(research, State::Active, 600, 400), 1);
    EXPECT_FLOAT_EQ(ClanResearchIconWidget::FillAt(research, State::Active, 600, 700), 0.5f);
    EXPECT_FLOAT_EQ(ClanResearchIconWidget::FillAt(research, State::Cooltime, 600, 1000), 1)
        << "The ring restarts full";
    EXPECT_FLOAT_EQ(ClanResearchIconWidget::FillAt(research, State::Active, 0, 999), 0)
        << "An effect of no length divides by nothing";
}

} // namespace
} // namespace Tarvish::Testing

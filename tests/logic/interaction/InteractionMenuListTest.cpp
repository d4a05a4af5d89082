/*
 * Applies a menu that mixes a code with a registered timer and one without, then checks which
 * timer each entry is left with.
 */
#include "logic/interaction/InteractionMenuList.h"
#include "logic/timers/PredictTimer.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace InteractionData;

TEST(InteractionMenuList, ApplyingTiesRegisteredTimersByKeyAndLeavesOtherEntriesTheirOwn) {
    InteractionMenuList menu;
    Logic::Timer::PredictTimer collecting("me", "collect");
    std::string gathered = "g1";
    // The callback names the entry the timer belongs to: it returns "g1", so of the two Collect
    // entries only that one gets the timer and "g2" ends with none.
    menu.RegisterTimer(Interaction::Collect, collecting, {&collecting, [&] { return gathered; }});

    InteractionMenuData research(Interaction::ClanResearch);
    research.Id = "lab_speed";
    research.Timer = std::make_shared<Logic::Timer::Timer>(0.0f, 50.0f, Logic::Timer::InterruptCondition::None);
    // Kept apart from the entry so that the check after Apply can compare pointers and tell the
    // entry's own timer from a replacement.
    const auto researchTimer = research.Timer;
    menu.Add(research);
    InteractionMenuData first(Interaction::Collect), second(Interaction::Collect);
    first.Id = "g1";
    second.Id = "g2";
    second.Timer = researchTimer; // a stale timer on a registered code does not survive
    menu.Add(first);
    menu.Add(second);
    menu.Apply();

    EXPECT_EQ(menu[menu.IndexOf(Interaction::ClanResearch, "lab_speed")].Timer, researchTimer);
    EXPECT_EQ(menu[menu.IndexOf(Interaction::Collect, "g1")].Timer, collecting.GetTimer());
    EXPECT_EQ(menu[menu.IndexOf(Interaction::Collect, "g2")].Timer, nullptr);
}

} // namespace
} // namespace Tarvish

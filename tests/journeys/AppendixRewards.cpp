// A festival's attendance calendar, every day of it taken, offers its final rewards: the player picks one of them,
// confirms, and is told what came, against the online world.
#include "engine/base/Strings.h"
#include "journeys/Attendance.h"
#include "journeys/Journey.h"
#include "logic/events/Calendar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/events/AppendixRewardWidget.h"
#include "ui/screens/events/CalendarGrids.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/events/EventGroup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Logic::Events::RewardState;

// Null both when no such screen exists and when it exists but isn't open, so the wait at the
// journey's end accepts either.
EventGroup* Events() {
    auto* screen = UIManager::FindScript<EventGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

// Looked up afresh on each call; null while the screen is closed or its active widget is no
// calendar.
AppendixRewardWidget* Appendices() {
    auto* calendar = Events() ? dynamic_cast<EventCalendarWidget*>(Events()->ActiveWidget()) : nullptr;
    return calendar ? &calendar->Appendices() : nullptr;
}

// Invalid stands for a missing row, an index past the end or a null node, so a wait may poll this
// before the screen is up. With one node, StateOf(1) fails 1 < 1 and gives Invalid. A negative
// index is not caught.
RewardState StateOf(int index) {
    const AppendixRewardWidget* row = Appendices();
    const CalendarNodeWidget* node = row && index < row->Count() ? row->NodeAt(index) : nullptr;
    return node ? node->Reward().State : RewardState::Invalid;
}

} // namespace

JOURNEY(online_appendix_rewards) {
    Online::OnlineWorld world(Online::Fixture::Named("appendix_rewards"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a festival whose every day is taken: the event screen opens on its final rewards");
    Messages::TodayAttendanceRewards today;
    today.Rewards[Shared::Attendance::CategoryType::Event1] = Attendance::SummerFestival(-1, -1, true);
    world.Push(today);
    player.WaitUntil("two final rewards to choose from",
                     [] { return StateOf(0) == RewardState::Ready && StateOf(1) == RewardState::Ready; });
    player.Wait(0.6);
    player.Look("appendix_rewards");

    player.Step("choosing the stones, and confirming");
    // Nothing here checks for null: the wait above, which saw nodes 0 and 1 Ready, is what makes
    // this chain of pointers hold.
    player.ClickAt(Player::CenterOf(*Appendices()->NodeAt(1)->GetNode()));
    const std::string ok = Concat("MessageBox/", Player::Label("확인"));
    player.WaitFor(ok);
    player.Wait(0.3);
    player.Look("appendix_question");
    player.Click(ok);
    // Searches all that the world has heard, so a request sent before this wait began counts too.
    player.WaitUntil("the choice to be sent", [&] {
        return std::ranges::find(world.FrontendHeard(), "GiveAttendanceAppendix") != world.FrontendHeard().end();
    });
    // Only node 1 was clicked, yet node 0 must complete as well: one choice settles both.
    player.WaitUntil("both final rewards to be done with",
                     [] { return StateOf(0) == RewardState::Completed && StateOf(1) == RewardState::Completed; });
    player.Wait(0.8);
    player.Look("appendix_taken");
    player.Click("EventGroup/Title/Close");
    player.WaitUntil("the event screen closed", [] { return Events() == nullptr; });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

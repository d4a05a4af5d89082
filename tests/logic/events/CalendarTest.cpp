/*
 * Drives a Calendar and the EventSystem by handing them attendance messages directly, with no
 * server session. A calendar starts from today's announcement alone, and its day states stay
 * Invalid until a rewards record of its own category arrives through OnAttendanceRewards. Callers
 * that ask through GetRewards wait for that record and are told together. The last test announces
 * calendars to the shared EventSystem and follows the event menu as they come and go.
 */
#include "logic/events/Calendar.h"
#include "logic/events/EventSystem.h"
#include "logic/menu/MenuSystem.h"
#include "net/messages/shop/Attendance.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Events::Calendar;
using Logic::Events::RewardState;
using Shared::Attendance::CategoryType;

// In seconds, the unit of the attendance times below.
constexpr double Day = 86400;

// Builds a monthly calendar that has its announcement but no rewards yet. The tests pass -1 where
// there is no number for today or no restorable day, since 0 is a real index, the first day.
std::shared_ptr<Calendar> Month(int today, int restorable, bool appendixRewardable = false) {
    return std::make_shared<Calendar>(CategoryType::Monthly,
                                      Messages::TodayAttendanceReward{.RewardNumber = today,
                                                                      .RestorableDays = restorable,
                                                                      .AppendixRewardable = appendixRewardable,
                                                                      .NextAttendTime = 1000});
}

// Marks the days below taken as rewarded, so Rewards(8, 3) gives eight days with indices 0 to 2
// taken. The appendices start out untaken.
Messages::AttendanceRewards Rewards(int days, int taken, int appendices = 0,
                                    CategoryType category = CategoryType::Monthly) {
    Messages::AttendanceRewards record{.Category = category};
    for (int day = 0; day < days; ++day) record.Rewards.push_back({.Rewarded = day < taken, .ItemCount = 1});
    for (int extra = 0; extra < appendices; ++extra) record.Appendices.push_back({.ItemCount = 1});
    return record;
}

std::vector<RewardState> States(const Calendar& calendar, int days) {
    std::vector<RewardState> states;
    for (int day = 0; day < days; ++day) states.push_back(calendar.GetRewardState(day));
    return states;
}

} // namespace

TEST(Calendar, MarksTodayReadyAndTheMissedDaysRestorable) {
    const auto calendar = Month(3, 5);
    EXPECT_TRUE(calendar->HasTodayReward()) << "before loading, today's number says so";
    // Today's number comes with the announcement, but a single day's state needs the loaded
    // record.
    EXPECT_EQ(calendar->GetRewardState(0), RewardState::Invalid);
    calendar->OnAttendanceRewards(Rewards(8, 3));
    using enum RewardState;
    // Today is index 3, so it is Ready. The restorable number 5 works as the last index reached,
    // not as a count: indices 4 and 5 are Restorable, which makes two days.
    EXPECT_THAT(States(*calendar, 8),
                testing::ElementsAre(Completed, Completed, Completed, Ready, Restorable, Restorable, None, None));
    // An index past the eight loaded days gives None instead of failing.
    EXPECT_EQ(calendar->GetRewardState(12), None);
    EXPECT_EQ(calendar->CountDays(Restorable), 2);
    EXPECT_TRUE(calendar->HasTodayReward());
}

TEST(Calendar, HasNoRewardTodayWithoutANumberUnlessAFinalRewardWaits) {
    EXPECT_FALSE(Month(-1, -1)->HasTodayReward());
    EXPECT_TRUE(Month(-1, -1, true)->HasTodayReward());
    const auto calendar = Month(-1, -1);
    calendar->OnAttendanceRewards(Rewards(3, 1));
    EXPECT_EQ(calendar->CountDays(RewardState::Ready), 0);
    EXPECT_FALSE(calendar->HasTodayReward());
}

TEST(Calendar, OffersTheFinalRewardsOnlyOnceEveryDayIsTaken) {
    const auto done = Month(-1, -1);
    done->OnAttendanceRewards(Rewards(3, 3, 2));
    EXPECT_TRUE(done->CanTakeAppendix);
    EXPECT_EQ(done->Appendices()[1].State, RewardState::Ready);

    // The announcement promises a final reward, but the loaded record lists none, and the record
    // wins.
    const auto without = Month(-1, -1, true);
    without->OnAttendanceRewards(Rewards(3, 3, 0));
    EXPECT_FALSE(without->CanTakeAppendix) << "a calendar without final rewards offers none";

    // One final reward may be chosen. Taking the second of three turns all three Completed, also
    // the two that were not taken.
    auto record = Rewards(3, 3, 3);
    record.Appendices[1].Rewarded = true;
    const auto chosen = Month(-1, -1);
    chosen->OnAttendanceRewards(record);
    EXPECT_FALSE(chosen->CanTakeAppendix);
    for (const auto& appendix : chosen->Appendices()) EXPECT_EQ(appendix.State, RewardState::Completed);
}

TEST(Calendar, WaitsForItsOwnCategoryAndDropsTheDayAfterItsBoundary) {
    const auto calendar = Month(0, -1);
    int told = 0;
    calendar->GetRewards({Forever(), [&told](const Calendar::Rewards&, const Calendar::Rewards&) { ++told; }});
    calendar->OnAttendanceRewards(Rewards(3, 0, 0, CategoryType::Event1));
    EXPECT_EQ(told, 0) << "another calendar's reply leaves the caller waiting";
    EXPECT_FALSE(calendar->RewardInitialized());
    calendar->OnAttendanceRewards(Rewards(3, 0));
    EXPECT_EQ(told, 1);

    calendar->ResetRewards();
    EXPECT_FALSE(calendar->RewardInitialized());

    // The boundary two and a half days back moves to the first one after now; the day is dropped 30 s later.
    const auto timed = Month(0, -1);
    const double now = 1000 + 2.5 * Day;
    // At 1000 + 2.5 days the next boundary is 1000 + 3 days, half a day off, and the 30 s of delay
    // come on top.
    EXPECT_DOUBLE_EQ(timed->RunRewardsTimer(now), 0.5 * Day + 30);
    EXPECT_DOUBLE_EQ(timed->NextAttendTime(), 1000 + 3 * Day);
    timed->ResetRewards();
    // The reset moves the boundary on by a day less those 30 s, from 1000 + 3 days to 1000 + 4
    // days - 30.
    EXPECT_DOUBLE_EQ(timed->NextAttendTime(), 1000 + 4 * Day - 30);
}

TEST(Calendar, AsksOnceForWaitingCallersAndAgainAfterARefusal) {
    const auto calendar = Month(0, -1);
    int told = 0;
    const Calendar::OnRewards count{Forever(), [&told](const Calendar::Rewards&, const Calendar::Rewards&) { ++told; }};
    calendar->GetRewards(count);
    calendar->GetRewards(count);
    EXPECT_TRUE(calendar->IsLoadingRewards());
    // The server refused: the calendar is not blocked for good.
    calendar->OnLoadFailed();
    EXPECT_FALSE(calendar->IsLoadingRewards());
    calendar->GetRewards(count);
    EXPECT_TRUE(calendar->IsLoadingRewards());
    calendar->OnAttendanceRewards(Rewards(2, 0));
    // The two callers from before the refusal are still waiting, so with the third one the single
    // reply tells three.
    EXPECT_EQ(told, 3) << "every caller hears of the one answer";
    calendar->GetRewards(count);
    EXPECT_EQ(told, 4) << "loaded rewards answer at once";
}

TEST(EventSystem, EnablesTheEventMenuOnlyWhileACalendarRuns) {
    EventSystem& events = *EventSystem::Instance();
    // Invalid while no announcement has come. Once one has, a category missing from it gives None.
    EXPECT_EQ(events.GetRewardState(CategoryType::Monthly, 0), RewardState::Invalid);
    Messages::TodayAttendanceRewards announced;
    announced.Rewards[CategoryType::Returner] = {.RewardNumber = 0};
    events.OnTodayAttendanceRewards(announced);
    ASSERT_TRUE(events.Calendars());
    EXPECT_EQ(events.Calendars()->size(), 1u);
    EXPECT_TRUE(MenuSystem::Instance()->IsEnabled(MenuType::Event));
    EXPECT_EQ(events.GetRewardState(CategoryType::Monthly, 0), RewardState::None) << "not announced";
    EXPECT_EQ(events.GetRewardState(CategoryType::Returner, 0), RewardState::Invalid) << "not loaded";
    // An announcement replaces the whole set of calendars, so an empty one removes the Returner
    // calendar and disables the menu.
    events.OnTodayAttendanceRewards({});
    EXPECT_TRUE(events.Calendars()->empty());
    EXPECT_FALSE(MenuSystem::Instance()->IsEnabled(MenuType::Event));
}

} // namespace Tarvish::Testing

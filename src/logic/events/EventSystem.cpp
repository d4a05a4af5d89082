/*
 * Keeps the list of attendance calendars the server announces and carries the requests for rewards
 * to the server and the answers back. A new list, loaded rewards and the answer to a take all end
 * in OnCalendarsUpdated, which derives the menu entry and the badge from the list before it raises
 * CalendarUpdated, so listeners find both up to date.
 */
#include "logic/events/EventSystem.h"

#include "logic/menu/MenuSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/shop/Attendance.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EventSystem);

using namespace Messages;
using Logic::Events::RewardState;

void EventSystem::OnAwake() {
    MenuSystem::Instance()->EnableMenu(MenuType::Event, false, true);
    Connections::Frontend().On<TodayAttendanceRewards>(
        this, [this](const TodayAttendanceRewards& record) { OnTodayAttendanceRewards(record); });
}

void EventSystem::OnTodayAttendanceRewards(const TodayAttendanceRewards& record) {
    std::vector<std::shared_ptr<Calendar>> calendars;
    for (const auto& [category, today] : record.Rewards)
        calendars.push_back(std::make_shared<Calendar>(category, today));
    // The list is replaced whole, so a calendar the new record lacks is gone. An empty record
    // leaves an empty list, which differs from none: the server has spoken, but nothing runs.
    _calendars = std::move(calendars);
    OnCalendarsUpdated();
}

void EventSystem::OnCalendarsUpdated() {
    MenuSystem::Instance()->EnableMenu(MenuType::Event, _calendars && !_calendars->empty(), true);
    Badge.SetCount(_calendars ? static_cast<int>(std::ranges::count_if(
                                    *_calendars, [](const auto& calendar) { return calendar->HasTodayReward(); }))
                              : 0);
    CalendarUpdated.Raise();
}

void EventSystem::RequestAttendanceRewards(CategoryType category, Callback<void(const AttendanceRewards&)> onResult,
                                           Callback<> onFailure) {
    Connections::Frontend()
        .Send(GetAttendanceRewards{.Category = category})
        .On<AttendanceRewards>(this,
                               [this, onResult](const AttendanceRewards& record) {
                                   // The caller comes first, so whatever it changes in its
                                   // calendar is already counted when the badge is worked out
                                   // below.
                                   if (onResult) onResult(record);
                                   OnCalendarsUpdated();
                               })
        .Rest(this, [onFailure] {
            if (onFailure) onFailure();
        });
}

void EventSystem::TakeTodayAttendanceReward(CategoryType category, int index, bool restore,
                                            Callback<void(bool)> onResult) {
    Connections::Frontend()
        .Send(GiveAttendanceReward{.Category = category, .RewardNumber = index, .IsRestore = restore})
        .All(this, [this, onResult](const Network::Packet& reply) {
            // Any reply but OK counts as a refusal, and the refresh follows either way.
            if (onResult) onResult(reply.Is<OK>());
            OnCalendarsUpdated();
        });
}

void EventSystem::TakeAppendixReward(CategoryType category, int index, Callback<void(bool)> onResult) {
    Connections::Frontend()
        .Send(GiveAttendanceAppendix{.Category = category, .SelectedReward = index})
        .All(this, [this, onResult](const Network::Packet& reply) {
            if (onResult) onResult(reply.Is<OK>());
            OnCalendarsUpdated();
        });
}

// Invalid means there are no calendars at all; None also covers a list without this category.
RewardState EventSystem::GetRewardState(CategoryType category, int index) const {
    if (!_calendars || _calendars->empty()) return RewardState::Invalid;
    for (const auto& calendar : *_calendars)
        if (calendar->Category == category) return calendar->GetRewardState(index);
    return RewardState::None;
}

void EventSystem::ResetRewardsAfter(const std::shared_ptr<Calendar>& calendar, double seconds) {
    StartRoutine(ResetLater(calendar, seconds));
}

// Both parameters are taken by value because the routine outlives the call. The weak pointer keeps
// the wait from holding a replaced calendar in memory; if it is gone by then, nothing happens.
Routine EventSystem::ResetLater(std::weak_ptr<Calendar> calendar, double seconds) {
    co_await Seconds(seconds);
    if (auto alive = calendar.lock()) alive->ResetRewards();
}

} // namespace Tarvish

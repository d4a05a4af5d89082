// The attendance calendars that the game server runs: it enables the event menu while any runs, loads a calendar's
// rewards when a screen asks, and takes today's reward or a final reward for the player.
#pragma once

#include "app/GameSystem.h"
#include "core/shared/Attendance.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "logic/events/Calendar.h"
#include "logic/notification/CountableNotification.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct AttendanceRewards;
struct TodayAttendanceRewards;
} // namespace Messages

class EventSystem : public GameSystem<EventSystem> {
    COMPONENT(EventSystem, GameSystem)

public:
    using Calendar = Logic::Events::Calendar;
    using CategoryType = Shared::Attendance::CategoryType;

    Event<> CalendarUpdated;
    /// The menu's badge: the calendars with a reward of today to take.
    Notification::Countable Badge{NotificationType::Important, Notification::View::Toggle};
    /// None until the server announced the calendars.
    const std::optional<std::vector<std::shared_ptr<Calendar>>>& Calendars() const { return _calendars; }

    /// `onFailure` hears of any other answer.
    void RequestAttendanceRewards(CategoryType category, Callback<void(const Messages::AttendanceRewards&)> onResult,
                                  Callback<> onFailure = {});
    void TakeTodayAttendanceReward(CategoryType category, int index, bool restore, Callback<void(bool)> onResult);
    void TakeAppendixReward(CategoryType category, int index, Callback<void(bool)> onResult);
    Logic::Events::RewardState GetRewardState(CategoryType category, int index) const;
    /// Drops the calendar's rewards after so many seconds.
    void ResetRewardsAfter(const std::shared_ptr<Calendar>& calendar, double seconds);

    void OnTodayAttendanceRewards(const Messages::TodayAttendanceRewards& record);

private:
    void OnAwake() override;
    void OnCalendarsUpdated();
    static Routine ResetLater(std::weak_ptr<Calendar> calendar, double seconds);

    std::optional<std::vector<std::shared_ptr<Calendar>>> _calendars;
};

} // namespace Tarvish

// What the attendance calendars have in common: they show a calendar's days, and take today's reward with a
// reward banner.
#pragma once

#include "engine/base/Callback.h"
#include "logic/events/Calendar.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>

namespace Tarvish {

class CalendarNodeWidget;

class CalendarWidget : public UIWidget {
    COMPONENT(CalendarWidget, UIWidget)

public:
    using Calendar = Logic::Events::Calendar;

    virtual void Set(const std::shared_ptr<Calendar>& calendar) {}
    /// Null outside the nodes in use.
    virtual CalendarNodeWidget* GetNodeWidget(int index) const { return nullptr; }

    /// Nothing happens when no day can be taken or the server refuses.
    void TakeTodayAtendanceReward(const std::shared_ptr<Calendar>& calendar, bool restore, Callback<> onSuccess);
    static void ShowRewardAlarm(const Logic::Events::CalenderReward& reward);
    /// The reward's name and how many: for the banner and the final reward's question.
    static std::pair<std::string, int> NameAndCount(const Logic::Events::CalenderReward& reward);
};

} // namespace Tarvish

// The event screen, "이벤트": a tab for each attendance calendar that the server runs. It opens by itself the first
// time the calendars arrive with a reward to take, by a hook beside it, for it is made when first opened; the event
// system keeps the menu's badge. ui://Event?Tab=Weekly picks a kind of calendar.
#pragma once

#include "core/shared/Attendance.h"
#include "engine/reflect/Enum.h"
#include "ui/framework/screens/UIBase.h"

#include <vector>

namespace Tarvish {

class CalendarNodeWidget;
class CalendarWidget;
class IconTabList;

class EventGroup : public UIBase {
    COMPONENT(EventGroup, UIBase)

public:
    NESTED_ENUM(AttendanceType, Monthly, Weekly, Event);

    std::string_view UriKey() const override { return "Event"; }
    static AttendanceType GetAttendanceType(Shared::Attendance::CategoryType category);

    Node* GetCategoryTransform(Shared::Attendance::CategoryType category) const;
    Shared::Attendance::CategoryType GetCurrenCategoryType() const;
    Node* GetCategoryNodeWidget(int index) const;
    void SelectTab(int index);
    /// Opens it on that calendar; false when it could not open.
    bool OpenOnTab(int index);
    int SelectedTab() const { return _selectedTab; }
    CalendarWidget* ActiveWidget() const;
    /// For a new run of the game.
    static void ResetRewardCheck();

protected:
    void DefaultUri() override;

private:
    void OnStart() override;
    void OnCalendarUpdate();
    void OnOpened();

    Link<IconTabList> _tabList;
    std::vector<Link<CalendarWidget>> _attendanceList;
    int _selectedTab = 0;
};

} // namespace Tarvish

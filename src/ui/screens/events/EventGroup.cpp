/*
 * Shows the server's calendars as tabs and hands the selected one to the widget for its kind. Tabs
 * follow the order of the calendar list, so one index serves both, and _selectedTab remembers it
 * between openings. OnOpened builds the tabs and ends in SelectTab, which the tab clicks,
 * OpenOnTab and the URI also use. Hooks registered at static initialisation work before any screen
 * exists: they supply the menu badge and open the screen on a waiting reward.
 */
#include "ui/screens/events/EventGroup.h"

#include "core/text/L10N.h"
#include "logic/events/EventSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/events/CalendarWidget.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Tarvish {

DEFINE_COMPONENT(EventGroup, _tabList, _attendanceList);

using Shared::Attendance::CategoryType;

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can give for bytes above 127.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Returns a reference in both cases, with a static empty list standing in while no calendars have
// come, so callers need no null test.
const std::vector<std::shared_ptr<Logic::Events::Calendar>>& CurrentCalendars() {
    static const std::vector<std::shared_ptr<Logic::Events::Calendar>> none;
    const auto& calendars = EventSystem::Instance()->Calendars();
    return calendars ? *calendars : none;
}

// Kept outside the screen, since the check runs before the screen is made.
bool isRewardChecked = false;

const bool badge = ScreenHooks::AddBadge("EventGroup", []() -> Notification* {
    return EventSystem::HasInstance() ? &EventSystem::Instance()->Badge : nullptr;
});

/// The first time that the calendars come, the screen opens on the first with a reward to take. A screen that could
/// not open then, with a reward waiting, is tried again as the calendars or the island next show.
void OpenOnReward() {
    const auto& calendars = CurrentCalendars();
    if (calendars.empty() || isRewardChecked) return;
    // An empty list has already returned without settling the check. A list with nothing to take
    // settles it for good, until ResetRewardCheck.
    const auto first = std::ranges::find_if(calendars, [](const auto& calendar) { return calendar->HasTodayReward(); });
    if (first == calendars.end()) {
        isRewardChecked = true;
        return;
    }
    auto* screen = UIManager::FindScript<EventGroup>();
    // The distance from the start is the tab index: a reward in the third calendar opens tab 2.
    // The flag stays false when the screen is missing or refuses to open, which is what allows
    // another try.
    isRewardChecked = screen && screen->OpenOnTab(static_cast<int>(first - calendars.begin()));
}

// Calendars that came before the island are looked at once the island shows.
const bool hooked = ScreenHooks::Add("EventGroup", [](const Owner& owner) {
    EventSystem::Instance()->CalendarUpdated.Add(&owner, OpenOnReward);
    UIManager::OnLoadingCurtainHidden({&owner, OpenOnReward});
});

} // namespace

void EventGroup::ResetRewardCheck() {
    isRewardChecked = false;
}

// The result is also used as an index into the tab icons and _attendanceList, so both must keep
// the enum's order: Monthly 0, Weekly 1, Event 2. A category not named here counts as Monthly.
EventGroup::AttendanceType EventGroup::GetAttendanceType(CategoryType category) {
    switch (category) {
    case CategoryType::Returner: return AttendanceType::Weekly;
    case CategoryType::Event1:
    case CategoryType::Event2:
    case CategoryType::Event3:
    case CategoryType::Event4:
    case CategoryType::Event5: return AttendanceType::Event;
    default: return AttendanceType::Monthly;
    }
}

// The update is run once by hand, because the calendars may have arrived before this screen
// subscribed.
void EventGroup::OnStart() {
    _tabList->Clicked.Add(this, [this](int index) {
        if (index != _selectedTab) SelectTab(index);
    });
    OnOpenSucceed.Add(this, &EventGroup::OnOpened);
    EventSystem::Instance()->CalendarUpdated.Add(this, &EventGroup::OnCalendarUpdate);
    OnCalendarUpdate();
    if (!IsOpened()) SetChildrenActive(false);
}

void EventGroup::OnCalendarUpdate() {
    const auto& calendars = CurrentCalendars();
    // Must come before the clamp: with no calendars the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (calendars.empty()) return;
    const int count = static_cast<int>(calendars.size());
    // When the list shrinks, the selection moves to the last calendar: with tab 3 selected and two
    // calendars left it becomes 1.
    _selectedTab = std::clamp(_selectedTab, 0, count - 1);
    // Bounded by both counts, since the tabs are built in OnOpened and there may be fewer of them
    // than calendars.
    for (int index = 0; index < count && index < _tabList->Count(); ++index)
        _tabList->SetNotification(index, calendars[index]->HasTodayReward(), NotificationType::Important);
}

// The index is stored before Open because OnOpened selects whatever _selectedTab holds. On a
// screen already open that handler will not run, so the tab is selected directly.
bool EventGroup::OpenOnTab(int index) {
    _selectedTab = index;
    if (!IsOpened()) return Open();
    SelectTab(index);
    return true;
}

void EventGroup::OnOpened() {
    const auto& calendars = CurrentCalendars();
    _tabList->BeginLoad();
    // Each kind of calendar has its own picture on its tab: the month's attendance, the returner's week, an event's.
    static constexpr std::array<std::string_view, 3> TabIcons{"icon_event_calendar", "icon_event_returner",
                                                              "icon_event_festival"};
    for (const auto& calendar : calendars)
        _tabList->Add(TabIcons[static_cast<size_t>(GetAttendanceType(calendar->Category))], calendar->TabName);
    _tabList->EndLoad();
    for (int index = 0; index < static_cast<int>(calendars.size()); ++index)
        _tabList->SetNotification(index, calendars[index]->HasTodayReward(), NotificationType::Important);
    SelectTab(_selectedTab);
}

// An index outside the list changes nothing, not even the current selection.
void EventGroup::SelectTab(int index) {
    const auto& calendars = CurrentCalendars();
    if (index < 0 || index >= static_cast<int>(calendars.size())) return;
    _selectedTab = index;
    _tabList->Select(index);
    const auto& calendar = calendars[index];
    const auto kind = static_cast<int>(GetAttendanceType(calendar->Category));
    // Event1 to Event5 share one widget, so moving between two event tabs keeps it active and Set
    // below swaps its content.
    for (int widget = 0; widget < static_cast<int>(_attendanceList.size()); ++widget)
        _attendanceList[widget]->GetNode()->SetActive(widget == kind);
    // Done after the widgets are switched and before Set fills the chosen one, so the days are
    // laid out against the renewed anchors.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
    if (kind < static_cast<int>(_attendanceList.size())) _attendanceList[kind]->Set(calendar);
}

// Null when the selection has no calendar, as before any have come, or when no widget is linked
// for its kind.
CalendarWidget* EventGroup::ActiveWidget() const {
    const auto& calendars = CurrentCalendars();
    if (_selectedTab < 0 || _selectedTab >= static_cast<int>(calendars.size())) return nullptr;
    const auto kind = static_cast<size_t>(GetAttendanceType(calendars[_selectedTab]->Category));
    return kind < _attendanceList.size() ? _attendanceList[kind].Get() : nullptr;
}

// Gives the tab of the first calendar in that category, or null when there is none or its tab is
// not built yet.
Node* EventGroup::GetCategoryTransform(CategoryType category) const {
    const auto& calendars = CurrentCalendars();
    for (int index = 0; index < static_cast<int>(calendars.size()) && index < _tabList->Count(); ++index)
        if (calendars[index]->Category == category) return _tabList->Get(index)->GetNode();
    return nullptr;
}

// Monthly is also the answer when no calendar is selected, so it does not prove that a monthly one
// exists.
CategoryType EventGroup::GetCurrenCategoryType() const {
    const auto& calendars = CurrentCalendars();
    if (_selectedTab < 0 || _selectedTab >= static_cast<int>(calendars.size())) return CategoryType::Monthly;
    return calendars[_selectedTab]->Category;
}

Node* EventGroup::GetCategoryNodeWidget(int index) const {
    CalendarWidget* widget = ActiveWidget();
    CalendarNodeWidget* node = widget ? widget->GetNodeWidget(index) : nullptr;
    return node ? node->GetNode() : nullptr;
}

// The Tab argument is compared without regard to case, so "weekly" finds Weekly. The first
// calendar of that kind is selected; an unknown name, or a kind with no calendar, leaves the
// selection alone.
void EventGroup::DefaultUri() {
    UIBase::DefaultUri();
    const auto asked = UriParser::GetArgument("Tab");
    if (!asked) return;
    for (const AttendanceType type : {AttendanceType::Monthly, AttendanceType::Weekly, AttendanceType::Event}) {
        if (Lower(*asked) != Lower(std::string(EnumName(type)))) continue;
        const auto& calendars = CurrentCalendars();
        for (int index = 0; index < static_cast<int>(calendars.size()); ++index)
            if (GetAttendanceType(calendars[index]->Category) == type) return SelectTab(index);
    }
}

} // namespace Tarvish

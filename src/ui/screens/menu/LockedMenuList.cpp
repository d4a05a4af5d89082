/*
 * Fills one scrolling column with the menu's entries followed by the fixed ones, and on each late
 * update works out which of them lie wholly above or below the view. The most urgent badge on
 * either side goes to the strip at that end.
 */
#include "ui/screens/menu/LockedMenuList.h"

#include "logic/menu/MenuContainer.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/screens/menu/LockedMenuScrollNotification.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(LockedMenuList, _scrollView, _lockButton, _scrollTopNotification, _scrollBottomNotification);

void LockedMenuList::OnInitialized() {
    _lockButton->Clicked.Add(this, [this] { LockClicked.Raise(); });
}

void LockedMenuList::Refresh() {
    std::vector<MenuType> menus = MenuContainer::Menus();
    std::ranges::copy(MenuContainer::FixedMenus(), std::back_inserter(menus));
    Load(menus);
    _scrollView->Widgets = EntryWidgets();
    _scrollView->ResetPosition();
}

void LockedMenuList::OnLateUpdate() {
    // An entry that is partly in view counts as in view.
    const float entryHeight = _menuList.BaseObject->Widget()->GetHeight();
    const float offset = _scrollView->CurrentOffset();
    // With entries 100 high, an offset of 250 and a view of 500, begin is 2 and end is 8: entries
    // 0 and 1 are above, 8 and later are below.
    const auto begin = static_cast<int>(std::floor(offset / entryHeight));
    const auto end = static_cast<int>(std::ceil((offset + _scrollView->ViewLength()) / entryHeight));
    _scrollTopNotification->Set(BadgeAmong(0, begin));
    _scrollBottomNotification->Set(BadgeAmong(end, _menuList.Count()));
}

std::optional<NotificationType> LockedMenuList::BadgeAmong(int begin, int end) const {
    // An empty optional compares less than any value, so entries without a badge never win.
    std::optional<NotificationType> badge;
    for (int index = std::max(begin, 0); index < std::min(end, _menuList.Count()); ++index)
        badge = std::max(badge, _menuList[index]->Badge());
    return badge;
}

} // namespace Tarvish

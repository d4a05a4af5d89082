/*
 * Runs a column of menu entries in which at most one category is open at a time, its children
 * listed beside it. Clicks arrive in OnMenuClick, which opens or closes a category or passes the
 * type on through MenuClicked. OpenCategory keeps _currentCategory, the selection and the child
 * list in step, so changes of category go through it. Show refreshes the lists, and Hide closes
 * the category first.
 */
#include "ui/screens/menu/PortraitMenuList.h"

#include "logic/menu/MenuContainer.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(PortraitMenuList, _scrollContainer, _scrollView, _childMenuList, _subMenuList, _closeButton,
                 _menuMinimumWidth);

void PortraitMenuList::OnInitialized() {
    Forward(*_childMenuList);
    Forward(*_subMenuList);
    _closeButton->Clicked.Add(this, [this] { CloseClicked.Raise(); });
    // An open category's entries stay beside it while the player scrolls the column that holds it.
    _scrollView->Panel().OnClipMove.Add(this, [this](UIPanel&) {
        if (!_currentCategory) return;
        // The base lookup is named outright, so that just this column's own entries are searched
        // and not the fixed or child ones.
        if (const MenuWidget* entry = MenuListWidgetBase::TryGetMenuItem(*_currentCategory))
            _childMenuList->FollowEntry(*entry->Widget());
    });
}

void PortraitMenuList::Refresh() {
    Load(MenuContainer::FirstDepthMenus());
    _subMenuList->Set(MenuContainer::FixedMenus());
    _scrollContainer->SetWidth(FitEntries(_menuMinimumWidth));
    _scrollContainer->ResetAndUpdateAnchors();
    _scrollView->Widgets = EntryWidgets();
    _scrollView->ResetPosition();
    // Load may have put the category into another entry, so it is opened again to select and place
    // it anew.
    OpenCategory(_currentCategory);
}

MenuWidget* PortraitMenuList::TryGetMenuItem(MenuType type) const {
    MenuWidget* entry = MenuListWidgetBase::TryGetMenuItem(type);
    if (!entry) entry = _subMenuList->TryGetMenuItem(type);
    return entry ? entry : _childMenuList->TryGetMenuItem(type);
}

void PortraitMenuList::OnMenuClick(MenuType type) {
    const bool isCategory = MenuContainer::HasChildren(type);
    // A click on the open category closes it, and one on another category replaces it. A menu
    // without children closes whatever is open before it is raised.
    OpenCategory(isCategory && _currentCategory != type ? std::optional(type) : std::nullopt);
    if (!isCategory) MenuClicked.Raise(type);
}

void PortraitMenuList::OpenCategory(std::optional<MenuType> category) {
    _currentCategory = category;
    SetSelection(category);
    if (!category) {
        _childMenuList->Clear();
        return;
    }
    _childMenuList->Set(MenuContainer::GetChildren(*category));
    if (const MenuWidget* entry = MenuListWidgetBase::TryGetMenuItem(*category))
        _childMenuList->PlaceBeside(*entry->Widget());
}

void PortraitMenuList::Show(bool instant) {
    IMenuList::Show(instant);
    Refresh();
}

void PortraitMenuList::Hide() {
    ClearChildMenuList();
    IMenuList::Hide();
}

} // namespace Tarvish

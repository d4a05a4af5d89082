/*
 * Fills the open menu of a wide screen and reports clicks on its parts through one MenuClicked.
 * The touch version splits the offered first-level entries over two columns; _currentCategory
 * decides what is selected and which column has a child list beside it. Column clicks go through
 * OnColumnClick, since a category has to open instead of being reported, while child and fixed
 * lists are forwarded unchanged. The PC version forwards its single grid and fits a frame around
 * it.
 */
#include "ui/screens/menu/LandscapeMenuList.h"

#include "app/GameManager.h"
#include "logic/menu/MenuContainer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuListWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LandscapeMenuListBase, _subMenuList);
DEFINE_COMPONENT(LandscapeMenuList, _leftMenuList, _leftChildMenuList, _rightMenuList, _rightChildMenuList,
                 _lockButton);
DEFINE_COMPONENT(LandscapeMenuList_PC, _menuList, _exitGameButton, _frame, _maxRows);

namespace {

MenuWidget* FindEntry(std::initializer_list<const IMenuList*> lists, MenuType type) {
    for (const IMenuList* list : lists) {
        if (MenuWidget* entry = list->TryGetMenuItem(type)) return entry;
    }
    return nullptr;
}

} // namespace

void LandscapeMenuListBase::Show(bool instant) {
    IMenuList::Show(instant);
    Refresh();
}

void LandscapeMenuList::Init() {
    _leftMenuList->MenuClicked.Add(this, &LandscapeMenuList::OnColumnClick);
    _rightMenuList->MenuClicked.Add(this, &LandscapeMenuList::OnColumnClick);
    Forward(*_leftChildMenuList);
    Forward(*_rightChildMenuList);
    Forward(*_subMenuList);
    _lockButton->Clicked.Add(this, [this] { LockClicked.Raise(); });
}

void LandscapeMenuList::Refresh() {
    // With nine entries offered, online play puts six on the left and three on the right;
    // otherwise it is seven and two.
    const std::size_t maxLeftCount = GameManager::ClusterMode == ClusterMode::Online ? 6 : 7;
    const std::vector<MenuType> menus = MenuHelper::Offered(MenuContainer::FirstDepthMenus());
    const std::size_t leftCount = std::min(menus.size(), maxLeftCount);
    _leftMenuList->Set(std::span(menus).first(leftCount));
    _rightMenuList->Set(std::span(menus).subspan(leftCount));
    // The columns were just refilled, so the open category is applied anew. If it is no longer
    // offered, neither column finds it and both child lists are cleared.
    OpenCategory(_currentCategory);
    _subMenuList->Set(MenuContainer::FixedMenus());
}

void LandscapeMenuList::OnColumnClick(MenuType type) {
    const bool isCategory = MenuContainer::HasChildren(type);
    // Clicking the open category again closes it, and a plain entry closes whatever category is
    // open before its click is reported.
    OpenCategory(isCategory && _currentCategory != type ? std::optional(type) : std::nullopt);
    if (!isCategory) MenuClicked.Raise(type);
}

void LandscapeMenuList::OpenCategory(std::optional<MenuType> category) {
    _currentCategory = category;
    const auto update = [category](MenuListWidget& column, MenuListWidget& children) {
        column.SetSelection(category);
        // Only a column that holds the category finds an entry, so the other side's child list is
        // emptied.
        if (const MenuWidget* entry = category ? column.TryGetMenuItem(*category) : nullptr) {
            children.Set(MenuContainer::GetChildren(*category));
            children.PlaceBeside(*entry->Widget());
        } else {
            children.Clear();
        }
    };
    update(*_leftMenuList, *_leftChildMenuList);
    update(*_rightMenuList, *_rightChildMenuList);
}

MenuWidget* LandscapeMenuList::TryGetMenuItem(MenuType type) const {
    return FindEntry({_leftMenuList.Get(), _rightMenuList.Get(), _subMenuList.Get(), _leftChildMenuList.Get(),
                      _rightChildMenuList.Get()},
                     type);
}

void LandscapeMenuList::Hide() {
    ClearChildMenuList();
    IMenuList::Hide();
}

void LandscapeMenuList_PC::Init() {
    Forward(*_menuList);
    Forward(*_subMenuList);
    _exitGameButton->Clicked.Add(this, [] { UIManager::AskToQuit(); });
}

void LandscapeMenuList_PC::Refresh() {
    std::vector<MenuType> menus = MenuContainer::Menus();
    menus.push_back(MenuType::WorldMap);
    _menuList->Set(menus);
    // Swaps the grid's present height for the needed one and keeps the margins: a frame of 500
    // around a grid of 400 that needs 300 becomes 400.
    _frame->SetHeight(_frame->Height() - _menuList->Height() + _menuList->NeededHeight(_maxRows));
    _frame->ResetAndUpdateAnchors();

    std::vector<MenuType> fixed = MenuContainer::FixedMenus();
    // Moves Config to the end; the partition is stable, so the other entries keep their order.
    std::ranges::stable_partition(fixed, [](MenuType type) { return type != MenuType::Config; });
    _subMenuList->Set(fixed);
}

MenuWidget* LandscapeMenuList_PC::TryGetMenuItem(MenuType type) const {
    return FindEntry({_menuList.Get(), _subMenuList.Get()}, type);
}

} // namespace Tarvish

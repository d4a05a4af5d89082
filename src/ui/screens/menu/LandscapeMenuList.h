// The open menu of a wide screen, for touch and for the PC interface.
#pragma once

#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/menu/IMenuList.h"

#include <optional>

namespace Tarvish {

class MenuListWidget;
class MenuListWidget_PC;
class Selectable;
class SubMenuListWidget;

class LandscapeMenuListBase : public IMenuList, public IUIInitializable {
    COMPONENT(LandscapeMenuListBase, IMenuList)

public:
    Event<> LockClicked;

    void Show(bool instant) override;

protected:
    /// The fixed entries.
    Link<SubMenuListWidget> _subMenuList;
};

/// A column at either edge. A category opens its children beside its column.
class LandscapeMenuList : public LandscapeMenuListBase {
    COMPONENT(LandscapeMenuList, LandscapeMenuListBase)

public:
    void Init() override;
    void Refresh() override;
    MenuWidget* TryGetMenuItem(MenuType type) const override;
    void Hide() override;
    void ClearChildMenuList() { OpenCategory({}); }

private:
    void OnColumnClick(MenuType type);
    void OpenCategory(std::optional<MenuType> category);

    Link<MenuListWidget> _leftMenuList;
    Link<MenuListWidget> _leftChildMenuList;
    Link<MenuListWidget> _rightMenuList;
    Link<MenuListWidget> _rightChildMenuList;
    Link<Selectable> _lockButton;

    std::optional<MenuType> _currentCategory;
};

/// One grid without categories, and a way out of the game.
class LandscapeMenuList_PC : public LandscapeMenuListBase {
    COMPONENT(LandscapeMenuList_PC, LandscapeMenuListBase)

public:
    void Init() override;
    void Refresh() override;
    MenuWidget* TryGetMenuItem(MenuType type) const override;

private:
    Link<MenuListWidget_PC> _menuList;
    Link<Selectable> _exitGameButton;
    /// It is made as tall as the grid needs, up to so many rows.
    Link<UIWidget> _frame;
    int _maxRows = 4;
};

} // namespace Tarvish

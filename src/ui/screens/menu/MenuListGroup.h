// The main menu's two variants.
#pragma once

#include "ui/screens/menu/MenuListGroupBase.h"

namespace Tarvish {

class UILabel;

/// Any touch beside the entries closes the list.
class MenuListGroup : public MenuListGroupBase {
    COMPONENT(MenuListGroup, MenuListGroupBase)

private:
    void OnStart() override;
};

/// Always in the landscape layout, as a panel beside the game, with keys and hints.
class MenuListGroup_PC : public MenuListGroupBase {
    COMPONENT(MenuListGroup_PC, MenuListGroupBase)

public:
    void OnMenuClick(MenuType type) override;

private:
    void OnStart() override;
    MenuLayout ChooseLayout() const override { return MenuLayout::Landscape; }
    bool IsButtonVisible() const override { return !IsOpened(); }
    bool HideUIFunc(const VisibleController& controller) const override;

    void OnShowMenuList();
    void OnAnyClick();

    Link<UILabel> _menuShortcut;
    Link<UILabel> _lastMenuShortcut;
    Link<UILabel> _lastAddedItemShortcut;
};

} // namespace Tarvish

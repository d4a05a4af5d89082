// Points at the menu button while the main menu is closed, and at an entry of it once it is open.
#pragma once

#include "logic/menu/MenuType.h"
#include "ui/screens/playguide/locators/Locator.h"

#include <optional>

namespace Tarvish {

class MenuListGroupBase;

namespace UI::PlayGuide::ClickTarget {

class LocatorMenu : public Locator {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;
    void SetMenuType(MenuType type);

private:
    MenuType _menuType = MenuType::Character;
    std::optional<MenuType> _parentMenu;
    Ref<MenuListGroupBase> _menu;
};

} // namespace UI::PlayGuide::ClickTarget

} // namespace Tarvish

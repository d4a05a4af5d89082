#include "ui/screens/playguide/locators/LocatorMenu.h"

#include "core/text/Strings.h"
#include "logic/menu/MenuContainer.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuWidget.h"

namespace Tarvish::UI::PlayGuide::ClickTarget {

namespace {
constexpr float PointingUp = 90;
} // namespace

void LocatorMenu::OnInitialized() {
    const auto select = GetParameters().find("select_menu");
    if (select != GetParameters().end() && !select->second.Id.empty()) {
        MenuType type = MenuType::Character;
        for (const MenuType value : EnumValues<MenuType>())
            if (Strings::EqualsIgnoreCase(EnumName(value), select->second.Id)) type = value;
        SetMenuType(type);
    }
    _menu = UIManager::FindScript<MenuListGroupBase>();
}

void LocatorMenu::SetMenuType(MenuType type) {
    _menuType = type;
    _parentMenu = MenuContainer::GetParent(type);
}

std::string LocatorMenu::SelectPhase() {
    if (!_menu) _menu = UIManager::FindScript<MenuListGroupBase>();
    return _menu && _menu->IsMenuVisible() ? "select_menu" : "bottom_left_menu";
}

void LocatorMenu::UpdateTargetTransform() {
    if (CurrentPhase == "bottom_left_menu") {
        SetTargetTransform(_menu ? _menu->MenuButton().GetNode() : nullptr);
        CurrentParameter.Rotate = PointingUp;
    } else if (CurrentPhase == "select_menu") {
        const MenuWidget* entry = _menu ? _menu->GetMenuItem(_menuType) : nullptr;
        if (!entry && _menu && _parentMenu) entry = _menu->GetMenuItem(*_parentMenu);
        SetTargetTransform(entry ? entry->GetNode() : nullptr);
    }
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget

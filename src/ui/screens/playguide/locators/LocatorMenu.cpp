#include "ui/screens/playguide/locators/LocatorMenu.h"

#include "core/text/Strings.h"
#include "logic/menu/MenuContainer.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::UI::PlayGuide::ClickTarget {

namespace {
constexpr float PointingDown = 180;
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
        // The button sits in the corner between the emoticons and the actions at its side: the hand points down at
        // its top, and at the key's name over it on the PC, from the ground above, and covers none of them.
        Node* button = _menu ? _menu->MenuButton().GetNode() : nullptr;
        SetTargetTransform(button);
        CurrentParameter.Rotate = PointingDown;
        CurrentParameter.X = 0;
        CurrentParameter.Y = button ? TesselTools::CalculateRelativeWidgetBounds(button, button).Max.y : 0;
        // Upright, the chat and the emoticons stand in a column over the button: the hand finds room beside it. Lying,
        // an open chat window may stand on that ground, its field over the button: a smaller hand then fits under it.
        ClearOfWords = !PlacesHandItself();
        OwnPlaceFirst = ClearOfWords && !UIManager::IsPortraitScreen();
    } else if (CurrentPhase == "select_menu") {
        const MenuWidget* entry = _menu ? _menu->GetMenuItem(_menuType) : nullptr;
        if (!entry && _menu && _parentMenu) entry = _menu->GetMenuItem(*_parentMenu);
        Node* node = entry ? entry->GetNode() : nullptr;
        SetTargetTransform(node);
        // An entry's word fills its middle: unless the event places the hand itself, it points up at the entry's
        // lower edge from below, and leaves the word it asks for to be read. Where the entry under it stands close, as
        // in the PC's grid of tiles, it finds another side, or a smaller hand does, and leaves that entry's icon be.
        const auto given = GetParameters().find(CurrentPhase);
        if (given == GetParameters().end() || (given->second.X == 0 && given->second.Y == 0)) {
            const auto* widget = node ? node->Get<UIWidget>() : nullptr;
            CurrentParameter.Y = widget ? -static_cast<float>(widget->Height()) / 2 : 0;
        }
        if (!PlacesHandItself()) {
            CurrentParameter.X = 0;
            CurrentParameter.Rotate = 0;
            ClearOfWords = OwnPlaceFirst = true;
        }
    }
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget

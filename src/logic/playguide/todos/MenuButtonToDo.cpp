#include "logic/playguide/todos/MenuButtonToDo.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroupBase.h"

namespace Tarvish::Logic::PlayGuide {

void MenuButtonToDo::OnAddItem() {
    MenuListGroupBase* menu = UIManager::FindScript<MenuListGroupBase>();
    if (!menu) {
        CallComplete();
        return;
    }
    menu->MenuClicked.Add(this, &MenuButtonToDo::OnMenuClicked);
    // Its key (C for crafting) opens the screen without the menu's entry; that counts as well.
    menu->MenuOpened.Add(this, &MenuButtonToDo::OnMenuClicked);
}

void MenuButtonToDo::OnRemoveItem() {
    if (MenuListGroupBase* menu = UIManager::FindScript<MenuListGroupBase>()) {
        menu->MenuClicked.Remove(this, &MenuButtonToDo::OnMenuClicked);
        menu->MenuOpened.Remove(this, &MenuButtonToDo::OnMenuClicked);
    }
}

void MenuButtonToDo::OnMenuClicked(MenuType type) {
    if (type == _menu) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide

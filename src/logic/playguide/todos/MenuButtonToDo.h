// Completes when the player chooses an entry of the main menu, or opens its screen by its key.
#pragma once

#include "logic/menu/MenuType.h"
#include "logic/playguide/ToDoBase.h"

namespace Tarvish::Logic::PlayGuide {

class MenuButtonToDo : public ToDoBase {
public:
    explicit MenuButtonToDo(MenuType menu) : _menu(menu) {}

    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnMenuClicked(MenuType type);

    MenuType _menu;
};

} // namespace Tarvish::Logic::PlayGuide

// What journeys check of the columns of the phone's menu: a category's entries stand beside it, clear of what the
// menu shows along the screen's bottom, and every one of them can be tapped.
#pragma once

#include "logic/menu/MenuType.h"

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::MenuColumns {

/// Opens the menu if need be and taps the category; expects its entries whole on the screen, above the balances and
/// banners at its bottom, and level with the category, or lifted no further than it takes to end above them.
void OpenCategory(Player& player, MenuType category);
/// Drags the menu's column by the open category, as a player scrolls it: its entries follow it, held and let go.
void DragWithCategoryOpen(Player& player, MenuType category);
/// Taps an entry of the open category, after dragging its column as a player does if the entry lies scrolled away.
void ChooseEntry(Player& player, MenuType entry);

} // namespace Tarvish::Testing::MenuColumns

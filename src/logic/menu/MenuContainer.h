// The tree of the main menu: which entries there are, in which order, and under which categories.
#pragma once

#include "logic/menu/MenuType.h"

#include <optional>
#include <vector>

namespace Tarvish {

namespace MenuContainer {

using List = std::vector<MenuType>;

/// Every entry of the tree that is no category, a category's children standing in its place.
const List& Menus();
/// The entries that stand apart from the tree.
const List& FixedMenus();
const List& FirstDepthMenus();

/// Empty unless it is a category.
const List& GetChildren(MenuType category);
inline bool HasChildren(MenuType menu) {
    return !GetChildren(menu).empty();
}
std::optional<MenuType> GetParent(MenuType menu);

} // namespace MenuContainer

} // namespace Tarvish

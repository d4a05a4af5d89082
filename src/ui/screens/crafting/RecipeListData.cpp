#include "ui/screens/crafting/RecipeListData.h"

#include "core/text/Strings.h"

namespace Tarvish::RecipeList {

bool Matches(const SubList& list, const Crafting::CategoryItem& item, std::string_view search) {
    if (search.empty()) return true;
    if (list.InEntireCategory && !list.IsFavorites && item.Like) return false;
    return Strings::ContainsIgnoreCase(item.Name, search);
}

std::vector<Crafting::CategoryItem*> MatchingItems(const SubList& list, std::string_view search) {
    std::vector<Crafting::CategoryItem*> items;
    for (Crafting::CategoryItem* item : list.Items) {
        if (Matches(list, *item, search)) items.push_back(item);
    }
    return items;
}

} // namespace Tarvish::RecipeList

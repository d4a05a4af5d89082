#include "ui/screens/crafting/RecipeListData.h"

#include "core/text/Strings.h"

#include <algorithm>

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

void SortPairs(Pairs& pairs) {
    std::ranges::stable_sort(pairs, [](const Pair& left, const Pair& right) {
        if (left.second->IsFavorites != right.second->IsFavorites) return left.second->IsFavorites;
        if (left.second->IsNatural != right.second->IsNatural) return right.second->IsNatural;
        return Strings::ToLower(left.first) < Strings::ToLower(right.first);
    });
}

} // namespace Tarvish::RecipeList

/*
 * Groups catalogue entries into titled sub-lists, filters them by a search text and orders the
 * lists. SubListKeyAndTitle decides where an entry goes, Matches whether it is shown, and
 * SortPairs how the lists follow each other; none of them keeps state between calls.
 */
#include "ui/screens/crafting/RecipeListData.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Tarvish::RecipeList {

namespace {

// The whole text has to parse as a 32-bit integer: "12" passes, "12a" stops early, and an empty or
// too large one fails.
bool IsWholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::pair<std::string, std::string> SubListKeyAndTitle(const Crafting::CategoryItem& item) {
    std::string key;
    if (const auto* recipe = dynamic_cast<const Crafting::Recipe*>(&item)) key = recipe->Subcategory;
    if (const auto* blueprint = dynamic_cast<const Building::Blueprint*>(&item)) {
        // Tested before the sub-category is read, so a natural object with the sub-category "30"
        // still lands in the titled list of its category.
        if (blueprint->IsNatural) return {item.Category, LocalizeSystem::Get("#recipe_category_" + item.Category)};
        key = blueprint->SubCategory;
        if (IsWholeNumber(key)) return {key, ""};
    }
    if (key.empty()) key = item.Category;
    if (key.empty()) return {key, L10N::T::_("알수없음")};
    return {key, LocalizeSystem::Get("#recipe_category_" + key)};
}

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
        // Each test decides only where the two lists differ, so two natural lists "a" and "b" fall
        // through to their keys.
        if (left.second->IsFavorites != right.second->IsFavorites) return left.second->IsFavorites;
        if (left.second->IsNatural != right.second->IsNatural) return right.second->IsNatural;
        return Strings::ToLower(left.first) < Strings::ToLower(right.first);
    });
}

} // namespace Tarvish::RecipeList

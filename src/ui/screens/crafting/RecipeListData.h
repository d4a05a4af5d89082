// What the recipe list shows: sub-lists of catalogue entries under a title, and the entry that is chosen in one.
#pragma once

#include "logic/crafting/CategoryItem.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::RecipeList {

using Kind = Crafting::CategoryItem::Kind;

struct SelectInfo {
    std::string Id;
    Kind Type = Kind::None;
    /// Chosen in the favourites sub-list rather than in the entry's own.
    bool InFavorites = false;

    static SelectInfo Of(const Crafting::CategoryItem& item, bool inFavorites) {
        return {item.Id, item.GetKind(), inFavorites};
    }
};

struct SubList {
    std::string Text;
    bool IsFavorites = false;
    bool InEntireCategory = false;
    /// Natural objects, which come after the structures.
    bool IsNatural = false;
    std::vector<Crafting::CategoryItem*> Items;
};

using Pair = std::pair<std::string, std::shared_ptr<SubList>>;
using Pairs = std::vector<Pair>;

/// The sub-list an entry goes under, as key and title: its sub-category, else its category. A structure's
/// sub-category that is a number names no text, so its list has no title; natural objects, whose numbers are only
/// their kinds' tens, share one list under their category's name. With no key at all the title says so.
std::pair<std::string, std::string> SubListKeyAndTitle(const Crafting::CategoryItem& item);

/// Matches the search as the list filters: an empty text matches all; in the whole catalogue a liked entry shows only
/// under the favourites; otherwise the name holds the text, ignoring case.
bool Matches(const SubList& list, const Crafting::CategoryItem& item, std::string_view search);
std::vector<Crafting::CategoryItem*> MatchingItems(const SubList& list, std::string_view search);
/// Favourites first, natural objects last, and otherwise by key as text ignoring case, so that a key "10" comes
/// before "9"; stable.
void SortPairs(Pairs& pairs);

} // namespace Tarvish::RecipeList

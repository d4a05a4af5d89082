/*
 * Holds what the player searches for and turns it into the search message. Filters enter through
 * TagFilterSet, which refuses equal ones, and ToMessage leaves out the fields that are not set.
 */
#include "logic/market/SearchOption.h"

#include "core/text/Strings.h"
#include "logic/items/TagFilter.h"

#include <algorithm>

namespace Tarvish::Logic::Market {

bool TagFilterSet::Add(Item filter) {
    if (!filter) return false;
    // Filters are compared by content, so a second object equal to a held one is refused.
    if (std::ranges::any_of(_filters,
                            [&](const Item& held) { return TagFilterComparer::CheckEqual(held.get(), filter.get()); }))
        return false;
    _filters.push_back(std::move(filter));
    return true;
}

bool TagFilterSet::Remove(const TagFilterBase* filter) {
    // Matches by address, unlike Add: an equal filter in another object removes nothing.
    return std::erase_if(_filters, [&](const Item& held) { return held.get() == filter; }) > 0;
}

bool SearchOption::Filter(std::string_view name) const {
    if (!IsResultSearch()) return true;
    // Ignores case and matches anywhere in the name: "ore" finds "Iron Ore".
    return Strings::ToLower(name).find(Strings::ToLower(SearchKeyword)) != std::string::npos;
}

void SearchOption::Clear() {
    MainCategory.reset();
    SubCategory.reset();
    SearchKeyword.clear();
    Prototype.clear();
    Price = {.Currency = Shared::Economy::Currency::TStone};
    Level = {};
    Tags.Clear();
    Materials.Clear();
}

void SearchOption::ClearExceptCategory() {
    // Copied first, because Clear resets both categories.
    auto main = MainCategory;
    auto sub = SubCategory;
    Clear();
    MainCategory = std::move(main);
    SubCategory = std::move(sub);
}

std::vector<std::vector<std::string>> SearchOption::GetNestedTag() const {
    std::vector<std::vector<std::string>> nested;
    // Each filter gives one inner list of ids, tags before materials.
    for (const auto& filter : Tags) nested.push_back(filter->GetIdArray());
    for (const auto& filter : Materials) nested.push_back(filter->GetIdArray());
    return nested;
}

Messages::SearchProducts SearchOption::ToMessage() const {
    // A search without a name or a prototype sends none, not an empty text.
    Messages::SearchProducts message{.NestedTags = GetNestedTag()};
    if (!SearchKeyword.empty()) message.ItemName = SearchKeyword;
    if (!Prototype.empty()) message.PrototypeId = Prototype;
    if (MainCategory) message.Category = MainCategory->Id;
    if (SubCategory) message.SubCategories = {SubCategory->Id};
    // One bound is enough to send the range.
    if (Price.Min || Price.Max) message.Price = Price;
    if (Level.Min || Level.Max) message.Level = Level;
    return message;
}

} // namespace Tarvish::Logic::Market

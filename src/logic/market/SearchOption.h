// What the player searches the market for: a category, a name, a price and level range, a prototype and tags.
#pragma once

#include "logic/market/MarketCategory.h"
#include "net/messages/market/Market.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class TagFilterBase;
}

namespace Tarvish::Logic::Market {

/// Tag filters compared by content: adding an equal one again changes nothing. Kept in the order added.
class TagFilterSet {
public:
    using Item = std::shared_ptr<const TagFilterBase>;
    bool Add(Item filter);
    bool Remove(const TagFilterBase* filter);
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_filters, predicate);
    }
    void Clear() { _filters.clear(); }
    bool Empty() const { return _filters.empty(); }
    size_t Size() const { return _filters.size(); }
    auto begin() const { return _filters.begin(); }
    auto end() const { return _filters.end(); }

private:
    std::vector<Item> _filters;
};

class SearchOption {
public:
    SearchOption() { Clear(); }

    std::optional<Category::Main> MainCategory;
    std::optional<Category::Sub> SubCategory;
    std::string SearchKeyword;
    Messages::PriceRangePredicate Price;
    Messages::RangePredicate Level;
    std::string Prototype;
    TagFilterSet Tags;
    TagFilterSet Materials;

    bool IsSlotSearch() const { return !Tags.Empty() || !Materials.Empty(); }
    bool IsResultSearch() const { return MainCategory && !SearchKeyword.empty(); }
    /// Whether a received product of this name stays in the list.
    bool Filter(std::string_view name) const;
    void Clear();
    void ClearExceptCategory();
    std::vector<std::vector<std::string>> GetNestedTag() const;
    /// Without the order and the page, which the list sets.
    Messages::SearchProducts ToMessage() const;
};

} // namespace Tarvish::Logic::Market

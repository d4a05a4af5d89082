// The order of item categories in developer lists, from the resource "cheat_item_categories_for_sort".
#pragma once

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class CheatItemCategoryNameComparer {
public:
    static constexpr const char* Resource = "devtools/cheat_item_categories_for_sort";
    static constexpr int Unlisted = INT_MAX;

    /// Reads the resource.
    CheatItemCategoryNameComparer();
    explicit CheatItemCategoryNameComparer(const std::vector<std::string>& categories);

    /// The category's place in the list; the later one for a category listed twice.
    int Weight(const std::string& category) const;
    /// Of the pairs' second elements.
    long long Compare(const std::pair<std::string, std::string>& x, const std::pair<std::string, std::string>& y) const;
    /// Sorts pairs (id, category) by their categories' weights, keeping the order of equal ones.
    void Sort(std::vector<std::pair<std::string, std::string>>& pairs) const;

private:
    std::map<std::string, int, std::less<>> _weights;
};

} // namespace Tarvish

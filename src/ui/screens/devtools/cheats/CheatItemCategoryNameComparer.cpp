/*
 * Turns a list of category names into weights by position and sorts pairs by the weight of their
 * second element. Categories outside the list weigh the most and so come last.
 */
#include "ui/screens/devtools/cheats/CheatItemCategoryNameComparer.h"

#include "core/json/Json.h"

#include <algorithm>

namespace Tarvish {

// A resource that cannot be read counts as an empty list: all categories then weigh the same and
// Sort keeps the given order.
CheatItemCategoryNameComparer::CheatItemCategoryNameComparer()
    : CheatItemCategoryNameComparer(
          Json::ReadFromFile<std::vector<std::string>>(Resource).value_or(std::vector<std::string>{})) {}

CheatItemCategoryNameComparer::CheatItemCategoryNameComparer(const std::vector<std::string>& categories) {
    for (int index = 0; index < std::ssize(categories); ++index) _weights[categories[index]] = index;
}

int CheatItemCategoryNameComparer::Weight(const std::string& category) const {
    const auto found = _weights.find(category);
    return found != _weights.end() ? found->second : Unlisted;
}

long long CheatItemCategoryNameComparer::Compare(const std::pair<std::string, std::string>& x,
                                                 const std::pair<std::string, std::string>& y) const {
    // Unlisted against place 0 gives 2147483647, so the listed one goes first; two unlisted ones
    // give 0 and keep their order.
    return static_cast<long long>(Weight(x.second)) - Weight(y.second);
}

void CheatItemCategoryNameComparer::Sort(std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::ranges::stable_sort(pairs, [this](const auto& x, const auto& y) { return Compare(x, y) < 0; });
}

} // namespace Tarvish

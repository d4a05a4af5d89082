/*
 * Reads the short texts in which layouts state lengths and paddings, and throws
 * std::invalid_argument when the number of parts does not fit.
 */
#include "ui/toolkit/layout/RectLayoutArguments.h"

#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"

#include <stdexcept>

namespace Tarvish::Layout {

ItemArgument ItemArgument::FromText(std::string_view text) {
    const auto parts = Words(text, ":");
    if (parts.empty() || parts.size() > 3) throw std::invalid_argument(Concat("\"", text, "\" is not a size"));
    std::string_view value = parts.front();
    ItemArgument size;
    if (value.ends_with('%') || value.ends_with('*')) {
        size.Type = value.ends_with('%') ? ItemType::Ratio : ItemType::Weight;
        value.remove_suffix(1);
    }
    // "auto" leaves the value at 0, and a lone "*" counts as a weight of 1. "50%:80" becomes a
    // ratio of 0.5 with a minimum of 80 and no maximum.
    if (value != "auto") size.Value = value.empty() ? 1 : Reflect::ParseText<float>(value);
    if (size.Type == ItemType::Ratio) size.Value /= 100;
    if (parts.size() > 1) size.Min = Reflect::ParseText<float>(parts[1]);
    if (parts.size() > 2) size.Max = Reflect::ParseText<float>(parts[2]);
    return size;
}

Side Side::FromText(std::string_view text) {
    const auto numbers = Reflect::ParseFloats(text, 1, 4);
    if (numbers.size() == 3) throw std::invalid_argument(Concat("\"", text, "\" is not 1, 2 or 4 numbers"));
    // Missing sides repeat the given ones, so "8 4" yields 8, 4, 8, 4. Fractions are dropped.
    const auto at = [&](std::size_t side) { return static_cast<int>(numbers[side % numbers.size()]); };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace Tarvish::Layout

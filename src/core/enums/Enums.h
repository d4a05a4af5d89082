// Lists the values of described enums and reads them from texts.
#pragma once

#include "engine/reflect/TypeOf.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

template <Reflect::DescribedEnum T>
struct Enums {
    /// Ascending, with the negative values (such as Invalid) last.
    static const std::vector<T>& All() {
        static const std::vector<T> values = [] {
            std::vector<T> sorted = EnumValues<T>();
            std::ranges::stable_sort(sorted, {}, [](T value) { return static_cast<std::uint64_t>(value); });
            return sorted;
        }();
        return values;
    }

    /// The values above a sentinel such as Invalid or None, in the order of `All`.
    static std::vector<T> Greater(T sentinel) {
        std::vector<T> values = All();
        std::erase_if(values, [&](T value) { return value <= sentinel; });
        return values;
    }

    static T Max() {
        static const T largest = std::ranges::max(All());
        return largest;
    }
};

/// A value of any described enum.
struct AnyEnum {
    template <Reflect::DescribedEnum T>
    AnyEnum(T value) : Type(&Reflect::TypeOf<T>()), Value(static_cast<std::int64_t>(value)) {}

    const Reflect::Type* Type;
    std::int64_t Value;

    std::string ToString() const;
    auto operator<=>(const AnyEnum&) const = default;
};

/// The value's name; for a set of flags their names joined by ", "; else its number.
std::string EnumText(const Reflect::EnumInfo& info, std::int64_t value);

std::optional<std::int64_t> ParseEnum(const Reflect::EnumInfo& info, std::string_view text);

/// Reads a name in any case, several names joined by commas (their bits together), or any 32-bit number.
template <Reflect::DescribedEnum T>
std::optional<T> TryEnum(std::string_view text) {
    const auto value = ParseEnum(DescribeEnum(T{}), text);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <Reflect::DescribedEnum T>
T ToEnum(std::string_view text, T fallback = {}) {
    return TryEnum<T>(text).value_or(fallback);
}

} // namespace Tarvish

// Reads the enumerator names that guide files write, in any letter case.
#pragma once

#include "core/text/Strings.h"
#include "engine/reflect/Enum.h"

#include <optional>
#include <string_view>

namespace Tarvish::Logic::PlayGuide {

template <Reflect::DescribedEnum E>
std::optional<E> ParseIgnoreCase(std::string_view name) {
    const std::string_view trimmed = Strings::Trim(name);
    if (trimmed.empty()) return std::nullopt;
    for (const E value : EnumValues<E>())
        if (Strings::EqualsIgnoreCase(EnumName(value), trimmed)) return value;
    return std::nullopt;
}

} // namespace Tarvish::Logic::PlayGuide

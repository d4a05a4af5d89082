// Composite formatting in the invariant culture, for addresses, keys and logs. Displayed texts use `L10N::T`.
#pragma once

#include "core/formatting/FormatValue.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Tarvish::Strings {

std::string FormatArguments(std::string_view format, std::initializer_list<FormatValue> arguments);

/// `Format("{0}/{1:D2}", name, slot)`; see `CompositeFormatter` for the placeholders.
template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatArguments(format, {FormatValue(arguments)...});
}

} // namespace Tarvish::Strings

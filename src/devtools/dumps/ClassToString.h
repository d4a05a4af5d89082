// Writes any described value as an indented dump of lines: its members, lists, maps and single values.
#pragma once

#include "devtools/dumps/ValueView.h"

#include <string>

namespace Tarvish::Development::ClassToString {

/// Depth at which values are no longer expanded, which also ends a value that holds itself.
inline constexpr int MaxDepth = 10;

/// With `includePrimitive`, the members whose names mark them as not public are listed too.
std::string Get(const ValueView& value, bool includePrimitive = false);
/// The one-line text of a single value, a text in single quotes; none for what has members or items.
std::string SingleText(const ValueView& value);

} // namespace Tarvish::Development::ClassToString

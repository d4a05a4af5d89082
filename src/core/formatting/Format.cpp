/*
 * Joins the shared formatter to the invariant culture, so results do not depend on a player's
 * locale.
 */
#include "core/formatting/Format.h"

#include "core/formatting/CompositeFormatter.h"
#include "core/formatting/Culture.h"

namespace Tarvish::Strings {

std::string FormatArguments(std::string_view format, std::initializer_list<FormatValue> arguments) {
    return CompositeFormatter::Shared().Format(Culture::Invariant(), format, arguments);
}

} // namespace Tarvish::Strings

// Fills the one placeholder of a prologue's text: {year}, {month}, {day}, or {male ? his text : her text}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarvish::ConditionalText {

struct ConditionalExpr {
    std::string Condition;
    std::string ResultIfTrue;
    std::string ResultIfFalse;
};

/// A text that begins with "#" is a key. A placeholder that is not understood becomes nothing.
std::string Format(std::string text);
/// From what stands between the braces.
std::optional<ConditionalExpr> ExtractConditionalExpress(std::string_view text);

} // namespace Tarvish::ConditionalText

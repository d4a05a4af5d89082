// Makes a text from outside, such as another player's name, safe to put into a label that reads markup.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

/// The word joiner (U+2060): no tag may hold it, and no font draws it, so put right after a bracket it keeps that
/// bracket from opening a tag while the text shows exactly as it was typed.
inline constexpr std::string_view MarkupBreak = "\u2060";

/// Every bracket that could open a tag is followed by MarkupBreak. Line breaks become blanks.
std::string EscapeMarkup(std::string_view text);

} // namespace Tarvish

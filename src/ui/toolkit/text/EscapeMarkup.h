// Makes a text from outside, such as another player's name, safe to put into a label that reads markup.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

/// The markup has no escape character, so the two brackets that open a tag become their full-width forms. Line breaks
/// become blanks.
std::string EscapeMarkup(std::string_view text);

} // namespace Tarvish

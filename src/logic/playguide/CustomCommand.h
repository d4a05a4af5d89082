// A command text of a guide file: a name, perhaps followed by parameters, as in "DelayedHide(delayedTime:2, id:eat)".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tarvish::Logic::PlayGuide::CustomCommand {

struct Parsed {
    std::string Name;
    std::map<std::string, std::string> Parameters;
};

/// Splits at "(", ")", "," and blanks; a piece is a parameter only when ":" cuts it in exactly two.
Parsed ExtractParameters(std::string_view text);
/// 0 when missing or not a number.
float Number(const std::map<std::string, std::string>& parameters, const std::string& name);

} // namespace Tarvish::Logic::PlayGuide::CustomCommand

#include "logic/playguide/CustomCommand.h"

#include <charconv>
#include <vector>

namespace Tarvish::Logic::PlayGuide::CustomCommand {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace

Parsed ExtractParameters(std::string_view text) {
    const auto pieces = Split(text, "(), \t\r\n");
    Parsed parsed;
    if (pieces.empty()) return parsed;
    parsed.Name = pieces.front();
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const auto parts = Split(pieces[index], ": \t");
        if (parts.size() == 2) parsed.Parameters[std::string(parts[0])] = std::string(parts[1]);
    }
    return parsed;
}

float Number(const std::map<std::string, std::string>& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) return 0;
    float value = 0;
    const auto& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace Tarvish::Logic::PlayGuide::CustomCommand

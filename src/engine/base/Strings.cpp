/*
 * Trims text and splits it into words, returning views that last only as long as the caller's
 * characters.
 */
#include "engine/base/Strings.h"

#include <algorithm>

namespace Tarvish {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        // Separators in a row give empty pieces, which are dropped: "a,,b" split at commas yields
        // a and b.
        if (const auto word = Trimmed(text.substr(start, end - start)); !word.empty()) words.push_back(word);
        start = end + 1;
    }
    return words;
}

} // namespace Tarvish

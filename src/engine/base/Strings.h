// The few operations on plain text that the standard library lacks and every layer needs.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

inline void AppendTo(std::string& text, std::string_view piece) {
    text += piece;
}

template <class Number>
    requires std::is_arithmetic_v<Number>
void AppendTo(std::string& text, Number number) {
    if constexpr (std::same_as<Number, char>) {
        text += number;
    } else if constexpr (std::same_as<Number, bool>) {
        text += number ? "true" : "false";
    } else {
        char digits[32];
        text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }
}

/// Joins texts and numbers, for log lines and paths: `Concat("chunk ", x, ",", y)`.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    (AppendTo(text, pieces), ...);
    return text;
}

std::string_view Trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that the whole of `text` spells, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace Tarvish

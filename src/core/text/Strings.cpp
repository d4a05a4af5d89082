/*
 * Reads numbers from UTF-8 text and compares and reshapes it, without keeping state. The number
 * readers pass through `NumberBody`, which strips or refuses what `std::from_chars` would treat
 * differently, and `ParseWhole`, which insists that the whole text is used. Case changes go code
 * point by code point through the mappings in `Utf8`, while searching and splitting work on bytes,
 * since in valid UTF-8 one character's bytes never occur inside another's.
 */
#include "core/text/Strings.h"

#include "core/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tarvish::Strings {

namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The number's text as `from_chars` takes it; empty when it cannot be a plain decimal number.
std::string_view NumberBody(std::string_view text) {
    text = Trim(text);
    const bool isSigned = text.starts_with('+') || text.starts_with('-');
    const std::string_view digits = text.substr(isSigned ? 1 : 0);
    // Requiring a digit or a point after the sign keeps out "inf" and "nan", which `from_chars`
    // reads as doubles, and double signs such as "+-5".
    if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return {};
    // `from_chars` takes a minus but no plus, so " +12 " becomes "12" while "-12" keeps its sign.
    return text.starts_with('+') ? digits : text;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and a number too large for the type sets `error`; both count as
    // no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // Most text mapped is names and paths, looked up many times a frame: a letter of ASCII is a byte of its own.
        if (const auto byte = static_cast<unsigned char>(text[offset]); byte < 0x80) {
            // A letter of ASCII that mapped outside it would need more than one byte, so it falls
            // through to `Append`.
            if (const char32_t mapped = map(byte); mapped < 0x80) {
                result += static_cast<char>(mapped);
                ++offset;
                continue;
            }
        }
        Utf8::Append(result, map(Utf8::Next(text, offset)));
    }
    return result;
}

} // namespace

std::optional<int> TryInt(std::string_view text) {
    return ParseWhole<int>(NumberBody(text));
}

std::optional<std::int64_t> TryInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(NumberBody(text));
}

std::optional<double> TryDouble(std::string_view text) {
    text = NumberBody(text);
    // Commas are dropped only before the decimal mark or exponent: "1,234.5" becomes "1234.5",
    // while "1.2,3" keeps its comma and is refused.
    const std::size_t integerEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain(text.substr(0, integerEnd));
    std::erase(plain, ',');
    plain += text.substr(integerEnd);
    return ParseWhole<double>(plain);
}

std::optional<bool> TryBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

int ToInt(std::string_view text) {
    return TryInt(text).value_or(0);
}

std::int64_t ToInt64(std::string_view text) {
    return TryInt64(text).value_or(0);
}

float ToFloat(std::string_view text) {
    const double value = TryDouble(text).value_or(0);
    // Converting a double beyond the range of float is undefined behaviour, so such a value, 1e300
    // for instance, reads as 0.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, Utf8::ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, Utf8::ToUpper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Both cases of every letter that we map take the same number of bytes.
    return left.size() == right.size() && StartsWithIgnoreCase(left, right);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    std::size_t textOffset = 0;
    for (std::size_t prefixOffset = 0; prefixOffset < prefix.size();) {
        // The text ran out before the prefix did. The check also keeps `Next` from reading past
        // the end.
        if (textOffset == text.size()) return false;
        if (Utf8::ToLower(Utf8::Next(text, textOffset)) != Utf8::ToLower(Utf8::Next(prefix, prefixOffset)))
            return false;
    }
    return true;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view toCheck) {
    return Contains(ToLower(text), ToLower(toCheck));
}

bool Contains(std::string_view text, std::string_view toCheck) {
    return text.find(toCheck) != text.npos;
}

std::string_view Trim(std::string_view text) {
    // `begin` starts at the end so that a text of blanks gives an empty view. In "  a b " the
    // letters set `begin` to 2 and move `end` to 5, which keeps the inner blank.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (Utf8::IsWhiteSpace(Utf8::Next(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a part too, so "a," gives "a" and "", and an empty text
    // gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitAndTrim(std::string_view text, char separator) {
    std::vector<std::string> parts = Split(text, separator);
    std::erase(parts, "");
    for (std::string& part : parts) part = std::string(Trim(part));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) result += separator;
        result += part;
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, hence the guard. Inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string RemoveFromEnd(std::string_view text, std::string_view suffix) {
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return std::string(text);
}

std::string RemoveFromBegin(std::string_view text, std::string_view prefix) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return std::string(text);
}

std::string AddPrefix(std::string_view text, std::string_view prefix) {
    return text.empty() ? std::string() : std::string(prefix).append(text);
}

std::string AddPostfix(std::string_view text, std::string_view postfix) {
    return text.empty() ? std::string() : std::string(text).append(postfix);
}

std::string ToTitleCase(std::string_view text) {
    // The byte length of the first code point, so that a first letter of several bytes is not cut
    // apart.
    const std::size_t rest = Utf8::Offset(text, 1);
    return ToUpper(text.substr(0, rest)) + ToLower(text.substr(rest));
}

std::string ToCamelCase(std::string_view text) {
    std::string result;
    // Blanks and underscores both part words, and the empty words between doubled ones add
    // nothing: "a__b" gives "AB".
    for (const std::string& word : Split(Replace(text, " ", "_"), '_')) result += ToTitleCase(word);
    return result;
}

std::string ToSnakeCase(std::string_view text) {
    const std::u32string letters = Utf8::Decode(text);
    std::string result;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // A capital starts a word after a small letter, before a small letter, or at the very end.
        // In "XMLReader" M and L meet none of these, while R stands before "e". The last case
        // splits "ItemID" into "item_i_d".
        const bool startsWord =
            index > 0 && Utf8::IsUpper(letters[index]) &&
            (Utf8::IsLower(letters[index - 1]) || index + 1 == letters.size() || Utf8::IsLower(letters[index + 1]));
        if (startsWord) result += '_';
        Utf8::Append(result, Utf8::ToLower(letters[index]));
    }
    return result;
}

} // namespace Tarvish::Strings

/*
 * Recognises bracket tags in UTF-8 text, strips them, and converts colours to and from hex digits.
 * The parsers share one contract: on success they move the byte index past one whole tag and
 * update the caller's style or size; on failure they leave everything as it was, so the next
 * parser can try the same place. Sizes are kept apart from the other styles, in a stack that the
 * caller owns. StripSymbols runs the same parsers and so agrees with them on what a tag is.
 */
#include "ui/toolkit/text/TesselText.h"

#include "ui/toolkit/ToolkitMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace Tarvish::TesselText {
namespace {

constexpr std::size_t Rgb = 6;
constexpr std::size_t Rgba = 8;

// Ties a pair of tags to the StyleState counter they raise and lower, so a new on/off style needs
// just a field and a table row.
struct CountedTag {
    std::string_view Open;
    std::string_view Close;
    int StyleState::* Counter;
};

constexpr std::array CountedTags{
    CountedTag{"[b]", "[/b]", &StyleState::Bold},        CountedTag{"[i]", "[/i]", &StyleState::Italic},
    CountedTag{"[u]", "[/u]", &StyleState::Underline},   CountedTag{"[s]", "[/s]", &StyleState::Strike},
    CountedTag{"[c]", "[/c]", &StyleState::IgnoreColor},
};

// Moves the index only on a match. The index may equal the text's size but not exceed it, or
// substr throws.
bool Consume(std::string_view text, std::size_t& index, std::string_view tag) {
    if (!text.substr(index).starts_with(tag)) return false;
    index += tag.size();
    return true;
}

// The number of a tag is short; looking no further keeps a text of many unclosed tags from taking quadratic time.
std::optional<std::string_view> NumberOfTag(std::string_view text, std::size_t index, std::string_view opening) {
    constexpr std::size_t LongestNumber = 32;
    if (!Consume(text, index, opening)) return std::nullopt;
    // The window includes the closing bracket, so the number itself has at most 31 bytes.
    const std::string_view rest = text.substr(index, LongestNumber);
    const std::size_t end = rest.find(']');
    if (end == std::string_view::npos) return std::nullopt;
    return rest.substr(0, end);
}

int HexDigit(std::string_view text, std::size_t index) {
    if (index >= text.size() || !IsHex(text[index])) return 0xF;
    const char digit = text[index];
    // Setting bit 0x20 turns an upper-case letter into its lower-case form: 'C' becomes 'c', which
    // gives 2 + 10 = 12.
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

float Channel(std::string_view text, std::size_t index) {
    return static_cast<float>(HexDigit(text, index) * 16 + HexDigit(text, index + 1)) / 255.f;
}

bool ParseCountedTag(std::string_view text, std::size_t& index, StyleState& state) {
    for (const CountedTag& tag : CountedTags) {
        int& counter = state.*tag.Counter;
        if (Consume(text, index, tag.Open)) {
            ++counter;
            return true;
        }
        if (Consume(text, index, tag.Close)) {
            // A stray closing tag is still consumed, but the counter stops at 0; below that, the
            // next opening tag would have no effect.
            counter = std::max(0, counter - 1);
            return true;
        }
    }
    return false;
}

// Scripts don't nest: the latest opening tag wins, and either closing tag returns to normal.
bool ParseScriptTag(std::string_view text, std::size_t& index, StyleState& state) {
    if (Consume(text, index, "[sub]"))
        state.Position = Script::Sub;
    else if (Consume(text, index, "[sup]"))
        state.Position = Script::Sup;
    else if (Consume(text, index, "[/sub]") || Consume(text, index, "[/sup]"))
        state.Position = Script::Normal;
    else
        return false;
    return true;
}

bool ParseLinkTag(std::string_view text, std::size_t& index) {
    if (Consume(text, index, "[/url]")) return true;
    if (!Consume(text, index, "[url=")) return false;
    const std::size_t end = text.find(']', index);
    // The address is skipped, not kept. Without a closing bracket the tag swallows the rest of the
    // text.
    index = end == std::string_view::npos ? text.size() : end + 1;
    return true;
}

bool ParseAlignTag(std::string_view text, std::size_t& index, StyleState& state) {
    constexpr std::string_view Opening = "[align=";
    if (Consume(text, index, "[/align]")) {
        // The first entry is the caller's default and stays, so that back() remains valid however
        // many closing tags follow.
        if (state.Alignments.size() > 1) state.Alignments.pop_back();
        return true;
    }
    const auto value = NumberOfTag(text, index, Opening);
    const auto factor = value ? ToolkitMath::ParseFloat(*value) : std::nullopt;
    if (!factor) return false;
    state.Alignments.push_back(*factor);
    // For [align=0.5] that is 7 + 3 + 1 = 11 bytes, the last one being the bracket.
    index += Opening.size() + value->size() + 1;
    return true;
}

bool ParseColorTag(std::string_view text, std::size_t& index, bool premultiply, StyleState& state) {
    if (Consume(text, index, "[-]")) {
        if (state.Colors.size() > 1) state.Colors.pop_back();
        return true;
    }
    for (const std::size_t digits : {Rgb, Rgba}) {
        // For [FF0000] at index 0 the bracket must be at 7, and parsing goes on at 8. Checking the
        // bracket's place keeps six digits from matching the start of an eight-digit tag.
        const std::size_t closing = index + 1 + digits;
        if (closing >= text.size() || text[closing] != ']' || !IsColorEncoded(text, index + 1, digits)) continue;
        Color color = ParseColor32(text, index + 1);
        // ParseColor32 has read past the six digits here, so its alpha means nothing and is
        // replaced by that of the colour in force.
        if (digits == Rgb) color.a = state.Colors.empty() ? 1.f : state.Colors.back().a;
        if (premultiply) color = color * color.a;
        state.Colors.push_back(color);
        index = closing + 1;
        return true;
    }
    return false;
}

// Works out the new size from the current one. From 20, "*1.5" gives 30, "/2" gives 10, "+4" gives
// 24 and "50" gives 50. The result stays a double, so a huge operand can't overflow an int before
// the caller clamps it.
std::optional<double> ApplySizeValue(std::string_view value, int size) {
    if (value.empty()) return std::nullopt;
    const char operation = value.front();
    if (operation == '*' || operation == '/') {
        const auto factor = ToolkitMath::ParseFloat(value.substr(1));
        // Dividing by zero or a negative number makes the tag invalid; a negative multiplier
        // passes and ends up at the smallest size.
        if (!factor || (operation == '/' && *factor <= 0)) return std::nullopt;
        return std::nearbyint(operation == '*' ? double(size) * *factor : double(size) / *factor);
    }
    const bool relative = operation == '+' || operation == '-';
    const auto number = ToolkitMath::ParseInt(value.substr(relative ? 1 : 0));
    if (!number) return std::nullopt;
    if (!relative) return *number;
    return operation == '+' ? double(size) + *number : double(size) - *number;
}

} // namespace

bool ParseSymbol(std::string_view text, std::size_t& index, bool premultiply, StyleState& state) {
    // The shortest tags, such as [b] and [-], take three bytes.
    if (index + 3 > text.size() || text[index] != '[') return false;
    return ParseCountedTag(text, index, state) || ParseColorTag(text, index, premultiply, state) ||
           ParseScriptTag(text, index, state) || ParseLinkTag(text, index) || ParseAlignTag(text, index, state);
}

bool ParseSymbol(std::string_view text, std::size_t& index) {
    if (index >= text.size() || text[index] != '[') return false;
    // Empty lists will do: closing tags check the list's size before popping, and a six-digit
    // colour without a predecessor takes alpha 1.
    StyleState discarded{.Colors = {}, .Alignments = {}};
    return ParseSymbol(text, index, false, discarded);
}

// The stack holds the sizes to return to, while `size` is the one in force. At 20, [size=+4]
// pushes 20 and sets 24; [/size] brings 20 back. With an empty stack [/size] is no tag and stays
// visible as text.
bool ParseSize(std::vector<int>& sizeStack, std::string_view text, std::size_t& index, int& size) {
    constexpr std::string_view Opening = "[size=";
    if (index >= text.size() || text[index] != '[') return false;
    if (!sizeStack.empty() && Consume(text, index, "[/size]")) {
        size = sizeStack.back();
        sizeStack.pop_back();
        return true;
    }
    const auto value = NumberOfTag(text, index, Opening);
    const auto result = value ? ApplySizeValue(*value, size) : std::nullopt;
    if (!result) return false;
    sizeStack.push_back(size);
    // Clamps before the cast, because converting a double outside the range of int is undefined.
    size = static_cast<int>(std::clamp<double>(*result, MinFontSize, MaxFontSize));
    index += Opening.size() + value->size() + 1;
    return true;
}

std::string StripSymbols(std::string_view text) {
    std::string result(text);
    // Positions of opening brackets that didn't start a tag, innermost last. Removing a tag behind
    // one of them can complete it: in "[[b]b]x" the inner [b] goes first, the scan returns to 0,
    // finds a new [b] there and leaves "x".
    std::vector<std::size_t> unmatched;
    std::vector<int> sizes;
    for (std::size_t index = 0; index < result.size();) {
        if (result[index] == ']' && !unmatched.empty()) unmatched.pop_back();
        if (result[index] != '[') {
            ++index;
            continue;
        }
        std::size_t end = index;
        // Whether a size tag is recognised doesn't depend on the current size, so 0 serves.
        int size = 0;
        if (!ParseSymbol(result, end) && !ParseSize(sizes, result, end, size)) {
            unmatched.push_back(index++);
            continue;
        }
        result.erase(index, end - index);
        if (!unmatched.empty()) {
            index = unmatched.back();
            // The bracket is about to be examined again and is pushed anew if it still starts no
            // tag.
            unmatched.pop_back();
        }
    }
    return result;
}

Color ParseColor24(std::string_view text, std::size_t offset) {
    return {Channel(text, offset), Channel(text, offset + 2), Channel(text, offset + 4), 1.f};
}

Color ParseColor32(std::string_view text, std::size_t offset) {
    return {Channel(text, offset), Channel(text, offset + 2), Channel(text, offset + 4), Channel(text, offset + 6)};
}

float ParseAlpha(std::string_view text, std::size_t index) {
    return Channel(text, index + 1);
}

std::string EncodeAlpha(float alpha) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    // The clamp keeps both digits inside the table for colours beyond 0 to 1. An alpha of 0.2
    // gives 51, thus 3 and 3.
    const auto value = static_cast<std::size_t>(std::clamp(ToolkitMath::RoundEven(alpha * 255), 0, 255));
    return {Digits[value / 16], Digits[value % 16]};
}

std::string EncodeColor24(const Color& color) {
    return EncodeAlpha(color.r) + EncodeAlpha(color.g) + EncodeAlpha(color.b);
}

std::string EncodeColor32(const Color& color) {
    return EncodeColor24(color) + EncodeAlpha(color.a);
}

std::string EncodeColor(std::string_view text, const Color& color) {
    // Six digits carry no alpha, so the text takes on the alpha in force where it is inserted.
    return "[c][" + EncodeColor24(color) + "]" + std::string(text) + "[-][/c]";
}

bool IsHex(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

bool IsColorEncoded(std::string_view text, std::size_t offset, std::size_t count) {
    return offset + count <= text.size() && std::ranges::all_of(text.substr(offset, count), IsHex);
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u2009' || character == U'\u200A' || character == U'\u200B';
}

int GetApproximateCharacterIndex(std::span<const Vector3> points, std::span<const int> indices, Vector2 position) {
    int nearest = 0;
    // Pairs compare by their first member and then by the second, which puts the vertical distance
    // before the horizontal one. On a tie the earlier point stays; without points the result is 0.
    std::pair best{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (std::size_t i = 0; i < std::min(points.size(), indices.size()); ++i) {
        const std::pair distance{std::abs(position.y - points[i].y), std::abs(position.x - points[i].x)};
        if (distance < best) {
            best = distance;
            nearest = indices[i];
        }
    }
    return nearest;
}

} // namespace Tarvish::TesselText

/*
 * Decodes and encodes UTF-8 and maps letter case by a small table of ranges. The functions that
 * walk a text do so through `TryNext`, which moves the offset on even over malformed bytes, so
 * their loops end. `Next` turns a failure into `Replacement`, `IsValid` reports it, and `Length`
 * and `Offset` count it as one character. Indexes and counts are in code points, offsets in bytes.
 */
#include "core/text/Utf8.h"

#include <optional>

namespace Tarvish::Utf8 {

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsScalarValue(char32_t codePoint) {
    // The range left out holds the surrogates, which UTF-16 uses in pairs and which are no
    // characters.
    return codePoint <= LastCodePoint && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

/// Advances by at least one byte; a malformed sequence costs only its first.
std::optional<char32_t> TryNext(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin an overlong one, and
    // leads above 0xF4 would pass the last code point.
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const std::size_t trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (text.size() - offset < trailing) return std::nullopt;
    // Keeps the lead's payload: five, four or three bits for one, two or three trailing bytes. For
    // ED 95 9C that is 0xD, and the loop adds 0x15 and 0x1C to reach U+D55C.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (const unsigned char byte : text.substr(offset, trailing)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80 for zero, so that each character has one spelling.
    if (codePoint < Smallest[trailing] || !IsScalarValue(codePoint)) return std::nullopt;
    // Moved only on success; after a failure reading resumes right behind the lead.
    offset += trailing;
    return codePoint;
}

/// Capitals `First` to `Last`, every `Stride`-th, whose small letters lie `Distance` further on.
struct CaseRange {
    char32_t First;
    char32_t Last;
    char32_t Distance;
    char32_t Stride;

    bool HoldsCapital(char32_t codePoint) const {
        return codePoint >= First && codePoint <= Last && (codePoint - First) % Stride == 0;
    }
};

// Sorted by `First`, because the lookups stop at the first range that begins above the code point.
// A stride of 2 fits alternating pairs: 0x100 is a capital and 0x101 its small letter.
constexpr CaseRange CaseRanges[] = {
    {U'A', U'Z', 32, 1},   {0xC0, 0xD6, 32, 1},   {0xD8, 0xDE, 32, 1},   {0x100, 0x12E, 1, 2},
    {0x132, 0x136, 1, 2},  {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x179, 0x17D, 1, 2},
    {0x391, 0x3A1, 32, 1}, {0x3A3, 0x3AB, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1},
};

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    return TryNext(text, offset).value_or(Replacement);
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = Replacement;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr unsigned char LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LeadMarks[trailing] | codePoint >> (6 * trailing));
    // Writes the remaining bits six at a time, highest first.
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) result += Next(text, offset);
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char32_t codePoint : text) Append(result, codePoint);
    return result;
}

std::string Encode(char32_t codePoint) {
    std::string result;
    Append(result, codePoint);
    return result;
}

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!TryNext(text, offset)) return false;
    }
    return true;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) TryNext(text, offset);
    return length;
}

std::size_t Offset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) TryNext(text, offset);
    // An index past the end gives the text's size, so `Substring` can cut there without a check.
    return offset;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    text.remove_prefix(Offset(text, start));
    return std::string(text.substr(0, Offset(text, count)));
}

char32_t ToLower(char32_t codePoint) {
    for (const CaseRange& range : CaseRanges) {
        if (codePoint < range.First) break;
        if (range.HoldsCapital(codePoint)) return codePoint + range.Distance;
    }
    return codePoint;
}

char32_t ToUpper(char32_t codePoint) {
    for (const CaseRange& range : CaseRanges) {
        if (codePoint < range.First) break;
        // Steps back to the would-be capital and tests that: 'a' is 97, and 97 - 32 = 65 lies in
        // the first range.
        if (range.HoldsCapital(codePoint - range.Distance)) return codePoint - range.Distance;
    }
    return codePoint;
}

bool IsLower(char32_t codePoint) {
    // Letters without case, such as Korean ones, map to themselves and are neither lower nor
    // upper.
    return ToUpper(codePoint) != codePoint;
}

bool IsUpper(char32_t codePoint) {
    return ToLower(codePoint) != codePoint;
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view Others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    // The second range ends before U+200B, so the zero-width space does not count as a blank.
    return (codePoint >= U'\t' && codePoint <= U'\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           Others.find(codePoint) != Others.npos;
}

} // namespace Tarvish::Utf8

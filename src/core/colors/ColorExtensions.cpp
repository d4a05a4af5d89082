/*
 * Converts between float channels and pairs of hexadecimal digits, where a full channel is 255.
 */
#include "core/colors/ColorExtensions.h"

#include "core/formatting/Format.h"
#include "engine/math/Scalar.h"

#include <charconv>

namespace Tarvish {
namespace {

int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

int DigitValue(char digit) {
    // Stays 15 when `from_chars` finds no digit, since a failed read leaves the value alone.
    int value = 15;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

} // namespace

std::string ToHex(Color color) {
    // `ToByte` clamps, so a channel above 1 cannot spill into its neighbour's bits.
    return Strings::Format("{0:X6}", ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b));
}

Color Strings::ToColor(std::string_view text, Color defaultColor) {
    if (text.size() != 6 && text.size() != 8) return defaultColor;
    const auto channel = [&](std::size_t at) {
        return (DigitValue(text[at]) * 16 + DigitValue(text[at + 1])) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1};
}

} // namespace Tarvish

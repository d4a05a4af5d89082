// Colours as hexadecimal texts, and small measures of them.
#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Tarvish {

/// "RRGGBB"; alpha is dropped.
std::string ToHex(Color color);

constexpr float SumOfColorElement(Color color) {
    return color.r + color.g + color.b;
}

/// Of red, green and blue.
constexpr float SqrMagnitude(Color color) {
    return color.r * color.r + color.g * color.g + color.b * color.b;
}

namespace Strings {

/// Reads "RRGGBB" or "RRGGBBAA"; any other length gives the default. What is no digit counts as F.
Color ToColor(std::string_view text, Color defaultColor = Colors::White);

} // namespace Strings
} // namespace Tarvish

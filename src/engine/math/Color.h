// Colours with straight alpha, as floats and as bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvish {

// Keeps colour channels as floats for arithmetic, which neither clamps nor multiplies by alpha;
// sums may leave 0 to 1 until ToColor32 clamps them. Color32 is the byte form for storage and
// comparison.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// "#rrggbb", "#rrggbbaa" or three or four numbers. Throws on anything else.
    static Color FromText(std::string_view text);
    // Bits above the lowest 24 are ignored; 0xff8000 gives red 1, green 128 / 255 and blue 0.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too: White * 0.5f is half transparent grey.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Its channels are black, so a blend towards White passes through grey.
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

// Starts fully transparent, unlike Color, which starts opaque.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 FromText(std::string_view text);
    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(Color color);
Color ToColor(Color32 color);

} // namespace Tarvish

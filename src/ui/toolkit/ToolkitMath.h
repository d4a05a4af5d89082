// The rounding rules, spring motion and number parsing that the toolkit's widgets share.
#pragma once

#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace Tarvish::ToolkitMath {

/// Alphas, fades and clip changes at or below this count as nothing.
inline constexpr float Threshold = 0.001f;

/// Cuts towards zero; values that no int can hold stop at a bound that is still safe to add to.
inline int Truncate(float value) {
    constexpr float Bound = 1e9f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -Bound, Bound));
}
inline int RoundEven(float value) {
    return Truncate(std::nearbyint(value));
}
inline int RoundHalfUp(float value) {
    return Truncate(std::floor(value + 0.5f));
}
inline int RaiseToEven(int value) {
    return value + (value & 1);
}

/// The nearest point that lies on a corner of a screen pixel.
inline Vector2 SnapToPixel(Vector2 point, float pixelDensity) {
    /// Off the half, where rounding noise would send equal offsets different ways.
    constexpr float Bias = 0.47f;
    return glm::floor(point * pixelDensity + Bias) / pixelDensity;
}

/// How much of the remaining way a spring of that strength covers in `seconds`, whatever the frame rate.
float SpringFactor(float strength, float seconds);
/// Slows the velocity down and returns the way that it travels meanwhile.
float SpringDampen(float& velocity, float strength, float seconds);
Vector3 SpringDampen(Vector3& velocity, float strength, float seconds);

/// The offset that brings the content inside the area or, where it is larger, makes it cover the area.
Vector2 ConstrainRect(Vector2 contentMin, Vector2 contentMax, Vector2 areaMin, Vector2 areaMax);

/// The whole text, spaces around it aside, as a finite number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

} // namespace Tarvish::ToolkitMath

// Interpolation and wrapping of plain numbers and angles (in degrees).
#pragma once

#include <algorithm>
#include <cmath>

namespace Tarvish {

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Stops at both ends; std::lerp and glm::mix do not.
template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio) {
    return from + (to - from) * Clamp01(ratio);
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Wraps into [0, length].
inline float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

/// The shortest turn, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float ratio) {
    return from + DeltaAngle(from, to) * Clamp01(ratio);
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}

} // namespace Tarvish

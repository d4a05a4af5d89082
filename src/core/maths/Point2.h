// A tile, a chunk or a size in whole numbers.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace Tarvish {

struct Point2 {
    int x = 0;
    int y = 0;

    FIELDS(x, y)

    constexpr Point2() = default;
    constexpr Point2(int column, int row) : x(column), y(row) {}
    /// Truncates towards zero.
    explicit Point2(Vector2 vector) : x(static_cast<int>(vector.x)), y(static_cast<int>(vector.y)) {}

    // Only declared here, because the type is incomplete inside its own body; the values follow
    // below it.
    static const Point2 zero, one, right, left, up, down;
    static const std::array<Point2, 4> dirs;

    Vector2 ToVector2() const { return {x, y}; }
    // Subtracts in double, so points at opposite ends of the int range do not overflow.
    double Distance(Point2 other) const { return std::hypot(double(other.x) - x, double(other.y) - y); }
    std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }

    constexpr bool operator==(const Point2&) const = default;
    constexpr Point2 operator-() const { return {-x, -y}; }
    // Plain int arithmetic per component, so results must fit an int.
    constexpr Point2 operator+(Point2 other) const { return {x + other.x, y + other.y}; }
    constexpr Point2 operator-(Point2 other) const { return {x - other.x, y - other.y}; }
    constexpr Point2& operator+=(Point2 other) { return *this = *this + other; }
    constexpr Point2& operator-=(Point2 other) { return *this = *this - other; }
    constexpr Point2 operator*(int factor) const { return {x * factor, y * factor}; }
    // Truncates towards zero, so (-3, 3) / 2 is (-1, 1). The divisor must not be 0.
    constexpr Point2 operator/(int divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Point2 operator*(int factor, Point2 point) { return point * factor; }

    /// Multiplying by a fraction truncates; dividing by one rounds, halves to even.
    Point2 operator*(float factor) const { return Point2(ToVector2() * factor); }
    // (5, 7) / 2.0f gives 2.5 and 3.5, hence (2, 4), where the int overload gives (2, 3).
    Point2 operator/(float divisor) const {
        const Vector2 quotient = ToVector2() / divisor;
        return Point2(Vector2(std::nearbyint(quotient.x), std::nearbyint(quotient.y)));
    }
};

// Being inline, these definitions may stand in a header that many sources include.
inline constexpr Point2 Point2::zero{0, 0};
inline constexpr Point2 Point2::one{1, 1};
inline constexpr Point2 Point2::right{1, 0};
inline constexpr Point2 Point2::left{-1, 0};
inline constexpr Point2 Point2::up{0, 1};
inline constexpr Point2 Point2::down{0, -1};
// Opposite directions sit side by side, at 0 and 1 and at 2 and 3. The array must follow the
// constants it copies.
inline constexpr std::array<Point2, 4> Point2::dirs{left, right, down, up};

} // namespace Tarvish

// Lets points be keys of unordered containers; equal points must hash alike.
template <>
struct std::hash<Tarvish::Point2> {
    size_t operator()(Tarvish::Point2 point) const noexcept {
        // Unsigned arithmetic wraps, so negative coordinates are fine. (65536, 0) and (0, 1) share
        // a hash, and equality tells them apart.
        return static_cast<unsigned>(point.x) + static_cast<unsigned>(point.y) * 65536u;
    }
};

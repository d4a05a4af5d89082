// An axis-aligned box by its bottom-left and top-right corners.
#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace Tarvish {

struct Box2 {
    Vector2 Min{};
    Vector2 Max{};

    static Box2 Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    /// The point at those fractions of the box.
    Vector2 At(Vector2 fractions) const { return Min + Size() * fractions; }
    Box2 Part(const Box2& fractions) const { return {At(fractions.Min), At(fractions.Max)}; }
    Box2 Moved(Vector2 offset) const { return {Min + offset, Max + offset}; }
    Box2 Joined(const Box2& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> Corners() const { return {Min, {Min.x, Max.y}, Max, {Max.x, Min.y}}; }
    bool Contains(Vector2 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Box2& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y;
    }

    /// The box around this one's transformed corners.
    Box2 Transformed(const Matrix4& matrix) const {
        const Vector2 half = Size() * 0.5f;
        const Vector2 extent = glm::abs(Vector2(matrix[0]) * half.x) + glm::abs(Vector2(matrix[1]) * half.y);
        return Around(Vector2(matrix * Vector4(Center(), 0, 1)), extent * 2.f);
    }

    bool operator==(const Box2&) const = default;
};

} // namespace Tarvish

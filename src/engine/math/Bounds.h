// A box along the axes.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

// Holds a box as its two corners and derives centre and size from them. Include grows it from what
// it already holds, so a default box, being a point at the origin, keeps the origin inside.
struct Bounds {
    Vector3 Min, Max;

    static Bounds Around(Vector3 center, Vector3 size = {}) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vector3 Center() const { return (Min + Max) / 2.0f; }
    Vector3 Size() const { return Max - Min; }
    Vector3 Extents() const { return Size() / 2.0f; }

    void Include(Vector3 point) { *this = {glm::min(Min, point), glm::max(Max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    // Touching counts, so Contains, which tests a box without size, accepts points on the faces.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }

    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const {
        // Absolute columns add up the reach of each axis whatever its sign: a quarter turn about z
        // makes size (2, 4, 6) into (4, 2, 6).
        const glm::mat3 spread(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        return Around(TransformPoint(matrix, Center()), spread * Size());
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace Tarvish

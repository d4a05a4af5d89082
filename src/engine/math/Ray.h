// A half-line with a direction of unit length.
#pragma once

#include "engine/math/Vector.h"

#include <cmath>
#include <optional>

namespace Tarvish {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Axis::Forward;

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }

    /// How far ahead the ray meets a plane, if it does.
    std::optional<float> DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const {
        const float approach = glm::dot(Direction, normal);
        if (std::abs(approach) < 1e-6f) return std::nullopt;
        const float distance = glm::dot(pointOnPlane - Origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

} // namespace Tarvish

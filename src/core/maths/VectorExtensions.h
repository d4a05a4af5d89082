// Copies of a vector with one component replaced, and projections onto lines.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

inline Vector3 WithX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}

inline Vector3 WithY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}

inline Vector3 WithZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline Vector2 WithX(Vector2 vector, float x) {
    return {x, vector.y};
}

inline Vector2 WithY(Vector2 vector, float y) {
    return {vector.x, y};
}

inline Vector3 WithZ(Vector2 vector, float z) {
    return {vector, z};
}

/// The projection of `point` onto an axis through the origin.
inline Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point) {
    const Vector3 unit = Normalized(axisDirection);
    return unit * glm::dot(point, unit);
}

inline Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine) {
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine);
}

} // namespace Tarvish

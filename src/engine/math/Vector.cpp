/*
 * Builds and takes apart rotations and transforms on top of glm. Directions go through Normalized,
 * whose zero result for very short vectors the rotation functions test for, so that they fall back
 * to a usable rotation instead of dividing by zero.
 */
#include "engine/math/Vector.h"

#include <cmath>

namespace Tarvish {
namespace {

constexpr float ShortestDirection = 1e-5f;

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Moves -90 to 270, but takes a tiny negative rounding error as 0 rather than almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector3();
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // The length of the turned z axis on the ground plane. It is never negative, so pitch stays
    // within 90 degrees of level, and steeper input angles come back as another triple for the
    // same rotation.
    const float level = std::hypot(basis[2].x, basis[2].z);
    const float pitch = PositiveDegrees(std::atan2(-basis[2].y, level));
    if (level < 1e-4f) // Looking straight up or down, yaw and roll are one and the same turn.
        return {pitch, PositiveDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(basis[2].x, basis[2].z)),
            PositiveDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`. For a steep direction the substitute leans along z,
    // so that looking straight up or down keeps x as the right side.
    if (right == Vector3())
        right = Normalized(glm::cross(std::abs(forward.y) > 0.5f ? -forward.y * Axis::Forward : Axis::Up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Matrix4 ComposeTransform(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scales along the object's own axes first, then rotates, then moves.
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    // The 1 lets the translation act; the 0 in TransformVector leaves it out.
    return matrix * Vector4(point, 1);
}

Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

} // namespace Tarvish

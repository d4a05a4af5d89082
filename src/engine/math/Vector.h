// Vectors, rotations and matrices (glm's), in the engine's space: left-handed, y up, z forward, angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace Tarvish {

/// Vectors start as zero, rotations and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

/// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points z along `forward`; the identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

Matrix4 ComposeTransform(Vector3 position, Quaternion rotation, Vector3 scale);
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);
Vector3 TransformVector(const Matrix4& matrix, Vector3 vector);

} // namespace Tarvish

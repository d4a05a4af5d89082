// The world's angle conventions and small geometric operations. Angles are degrees. Yaw 0 looks along +z and 90
// along +x; pitch is positive above the ground plane.
#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Tarvish {

class Node;

namespace Maths {

/// Into (-180, 180].
float NormalizeAngDeg(float angle);
/// Into [0, 360).
float PositiveAngDeg(float angle);
/// The shorter way round: 0 to 180.
float DistanceAngDeg(float from, float to);

/// In [0, 360); 0 for the zero vector.
float CalcYaw(Vector3 direction);
float CalcYaw(const Node& node);
/// Where the node faces on the ground plane.
Vector3 ProjectDirection(const Node& node);
float CalcYawWithTarget(Vector3 target, Vector3 source);
Vector3 CalcDirectionFromYaw(float yaw);

float CalcPitch(Vector3 direction);
float CalcPitchWithTarget(Vector3 target, Vector3 source);
/// The target, raised or lowered until its pitch from `source` lies within the limits.
Vector3 LimitPitchWithTarget(Vector3 target, Vector3 source, float pitchMin, float pitchMax);

/// Whether the target lies less than `angleLimit` off the forward direction, on the ground plane.
bool CheckWithinAngle(Vector3 sourcePosition, Vector3 sourceForward, Vector3 targetPosition, float angleLimit);

inline Vector3 Make2D(Vector3 position) {
    return {position.x, 0, position.z};
}

inline Vector3 To3DMoveDir(Vector2 direction) {
    return {direction.x, 0, direction.y};
}

inline Vector2 To2DMoveDir(Vector3 direction) {
    return {direction.x, direction.z};
}

/// The point `distance` away from `from` towards `to`.
Vector3 KeepDistancePos(Vector3 from, Vector3 to, float distance);
/// `end`, pulled in until it is no more than `distance` from `begin`.
Vector3 ClampEndWithDistance(Vector3 begin, Vector3 end, float distance);

/// A point on the ground (height 0) at `radius` from the position.
Vector3 GetRandomSurroundingPos(Vector3 position, float radius);
float RandomSign(float value);
Vector3 RandomSignVector(float displacement);

/// The point of line p nearest to line q, kept between 5 % and 55 % of the way from `p1` to `p2`. None for parallel
/// lines and for lines without length.
std::optional<Vector3> LineLineIntersect(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2);

struct DecomposedMatrix {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
};

DecomposedMatrix DecomposeMatrix(const Matrix4& matrix);

/// In [0, modulus) for a positive modulus, also for a negative value.
constexpr int Mod(int value, int modulus) {
    return (value % modulus + modulus) % modulus;
}

/// Unlike `std::clamp`, takes crossed limits, and gives `min` for NaN.
template <typename T>
constexpr T Clamp(const T& value, const T& min, const T& max) {
    return !(value >= min) ? min : value <= max ? value : max;
}

} // namespace Maths

} // namespace Tarvish

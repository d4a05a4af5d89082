/*
 * Turns directions into yaw and pitch and back, and computes points from them. The yaw of a node
 * or a target is found by flattening the direction with GroundDirection and passing it to the one
 * CalcYaw formula, which wraps its result through PositiveAngDeg. Pitch limits go through
 * NormalizeAngDeg instead, since they need a sign. Nothing here keeps state; the random helpers
 * draw from Random.
 */
#include "core/maths/Maths.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvish::Maths {

namespace {

// Stops short of 90, where the tangent in LimitPitchWithTarget would run off to enormous heights;
// at 89 it is about 57.
constexpr float SteepestPitch = 89;

// Flattens before normalizing; the other order would leave a steep vector shorter than a unit.
Vector3 GroundDirection(Vector3 vector) {
    return Normalized(Make2D(vector));
}

} // namespace

// 270 becomes -90, while both 180 and -180 become 180.
float NormalizeAngDeg(float angle) {
    const float positive = PositiveAngDeg(angle);
    return positive > 180 ? positive - 360 : positive;
}

// fmod keeps the sign of the angle, so -450 leaves -90, and the added turn makes it 270.
float PositiveAngDeg(float angle) {
    const float remainder = std::fmod(angle, 360.0f);
    // Adding a full turn to a tiny negative angle rounds to 360 itself.
    return remainder < 0 ? std::fmod(remainder + 360, 360.0f) : remainder;
}

// From 350 to 10 the difference is -340, which normalizes to 20.
float DistanceAngDeg(float from, float to) {
    return std::abs(NormalizeAngDeg(to - from));
}

float CalcYaw(Vector3 direction) {
    // Also catches a vertical direction; atan2 would answer 180 for some signed zeros.
    if (direction.x == 0 && direction.z == 0) return 0;
    // x comes first so that the angle counts from +z: (-1, 0, 0) gives -90, wrapped to 270.
    return PositiveAngDeg(glm::degrees(std::atan2(direction.x, direction.z)));
}

float CalcYaw(const Node& node) {
    return CalcYaw(ProjectDirection(node));
}

Vector3 ProjectDirection(const Node& node) {
    return GroundDirection(node.Forward());
}

float CalcYawWithTarget(Vector3 target, Vector3 source) {
    return CalcYaw(GroundDirection(target - source));
}

Vector3 CalcDirectionFromYaw(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

// The ground length is never negative, so the result stays within -90 to 90.
float CalcPitch(Vector3 direction) {
    return glm::degrees(std::atan2(direction.y, glm::length(Make2D(direction))));
}

float CalcPitchWithTarget(Vector3 target, Vector3 source) {
    return CalcPitch(Normalized(target - source));
}

// Moves only the height, so the yaw towards the target stays as it was.
Vector3 LimitPitchWithTarget(Vector3 target, Vector3 source, float pitchMin, float pitchMax) {
    // Normalizing first lets a limit be given as 330 and count as -30.
    const float low = std::max(-SteepestPitch, NormalizeAngDeg(pitchMin));
    const float high = std::min(SteepestPitch, NormalizeAngDeg(pitchMax));
    const float pitch = CalcPitchWithTarget(target, source);
    if (pitch >= low && pitch <= high) return target;

    const float limit = pitch > 0 ? high : low;
    // With a ground distance of 10 and a limit of 30 degrees, the point ends about 5.77 above the
    // source.
    return {target.x, source.y + glm::length(Make2D(target - source)) * std::tan(glm::radians(limit)), target.z};
}

bool CheckWithinAngle(Vector3 sourcePosition, Vector3 sourceForward, Vector3 targetPosition, float angleLimit) {
    // The cosine falls as the angle grows, so a larger dot product means a smaller angle: for a
    // limit of 60, a target 45 off gives 0.71 against 0.5 and passes.
    return std::cos(glm::radians(angleLimit)) <
           glm::dot(GroundDirection(sourceForward), GroundDirection(targetPosition - sourcePosition));
}

// Does not stop at `to`: a distance of 15 over a gap of 10 ends 5 beyond it.
Vector3 KeepDistancePos(Vector3 from, Vector3 to, float distance) {
    return from + Normalized(to - from) * distance;
}

Vector3 ClampEndWithDistance(Vector3 begin, Vector3 end, float distance) {
    // Comparing first prevents overshooting, and returns `end` without normalizing a zero vector
    // when both points coincide.
    return distance >= glm::length(end - begin) ? end : KeepDistancePos(begin, end, distance);
}

Vector3 GetRandomSurroundingPos(Vector3 position, float radius) {
    return Make2D(position + CalcDirectionFromYaw(static_cast<float>(Random::Range(0, 360))) * radius);
}

float RandomSign(float value) {
    return Random::Value() > 0.5f ? value : -value;
}

// Draws a sign for each component separately, so the result is one of the eight corners of a cube.
Vector3 RandomSignVector(float displacement) {
    return {RandomSign(displacement), RandomSign(displacement), RandomSign(displacement)};
}

std::optional<Vector3> LineLineIntersect(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2) {
    const Vector3 between = p1 - q1;
    const Vector3 alongQ = q2 - q1;
    const Vector3 alongP = p2 - p1;
    const float mixed = glm::dot(alongQ, alongP);
    // The squared length of the cross product of both directions, which vanishes when they are
    // parallel or one has no length.
    const float denominator = glm::dot(alongP, alongP) * glm::dot(alongQ, alongQ) - mixed * mixed;
    if (std::abs(denominator) < std::numeric_limits<float>::min()) return std::nullopt;

    // The fraction of the way along p. For p from (0, 0, 0) to (10, 0, 0) and q from (4, 0, -5) to
    // (4, 0, 5) it is 0.4.
    const float nearest =
        (glm::dot(between, alongQ) * mixed - glm::dot(between, alongP) * glm::dot(alongQ, alongQ)) / denominator;
    // The 0.05 is added after clamping, so a fraction of 0.4 gives the point at 0.45.
    return p1 + (std::clamp(nearest, 0.0f, 0.5f) + 0.05f) * alongP;
}

// Reads the columns: the fourth is the translation, the first three are the scaled axes. Lengths
// have no sign, so a mirrored axis comes back with a positive scale.
DecomposedMatrix DecomposeMatrix(const Matrix4& matrix) {
    return {.Position = Vector3(matrix[3]),
            .Rotation = LookRotation(Vector3(matrix[2]), Vector3(matrix[1])),
            .Scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])}};
}

} // namespace Tarvish::Maths

// Easing, splines, plane Bezier curves that can be walked in even steps, and damped springs.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish::Maths {

constexpr float EaseInQuad(float from, float to, float ratio) {
    return (to - from) * ratio * ratio + from;
}

/// The uniform Catmull-Rom spline between `start` (t = 0) and `end` (t = 1).
template <typename Point>
Point CatmullRom(Point previous, Point start, Point end, Point next, float t) {
    const float squared = t * t;
    const float cubed = squared * t;
    return previous * (-0.5f * cubed + squared - 0.5f * t) + start * (1.5f * cubed - 2.5f * squared + 1) +
           end * (-1.5f * cubed + 2 * squared + 0.5f * t) + next * (0.5f * cubed - 0.5f * squared);
}

/// A quadratic curve from `P1` to `P3`.
struct BezierCurve3 {
    Vector2 P1{};
    Vector2 P2{};
    Vector2 P3{};

    Vector2 Get(float ratio) const;
    /// An antiderivative of the curve's speed: its differences are arc lengths.
    float Integration(float ratio) const;
    float Length() const;
    /// Advances `ratio` by an arc of `length`. At the curve's end it returns false and leaves in `ratio` the share of
    /// the step that the curve still had room for.
    bool Next(float length, float& ratio) const;
};

/// A cubic curve from `P1` to `P4`.
struct BezierCurve4 {
    Vector2 P1{};
    Vector2 P2{};
    Vector2 P3{};
    Vector2 P4{};

    Vector2 Get(float ratio) const;
    /// Advances `ratio` by the straight distance `length`. At the curve's end it returns false and leaves in `ratio`
    /// the share of the step that lies beyond the end.
    bool Next(float length, float& ratio) const;
};

/// The curve that leaves `begin` along `beginOut` and arrives at `end` along `endIn`; neither direction may be square
/// to the chord.
BezierCurve4 MakeBezierCurve4(Vector2 begin, Vector2 end, Vector2 beginOut, Vector2 endIn);

/// One implicit step of a damped spring, stable for any `deltaTime`. Returns the new position.
template <typename Value>
Value CalculateSpring(Value position, Value target, Value& velocity, float dampingRatio, float frequency,
                      float deltaTime) {
    const float damping = 1 + 2 * deltaTime * dampingRatio * frequency;
    const float pull = deltaTime * frequency * frequency;
    const float inverseDeterminant = 1 / (damping + deltaTime * pull);
    const Value next = (damping * position + deltaTime * velocity + deltaTime * pull * target) * inverseDeterminant;
    velocity = (velocity + pull * (target - position)) * inverseDeterminant;
    return next;
}

} // namespace Tarvish::Maths

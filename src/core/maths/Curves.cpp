#include "core/maths/Curves.h"

#include <cmath>

namespace Tarvish::Maths {

namespace {

/// More halvings than a float has bits cannot get any closer.
constexpr int MaxHalvings = 32;

/// Bisects (`from`, 1) for a ratio at which the rising `overshoot` is within one unit of zero.
template <typename Overshoot>
float Bisect(float from, Overshoot overshoot) {
    float low = from;
    float high = 1;
    float ratio = (low + high) / 2;
    for (int halving = 0; halving < MaxHalvings; ++halving) {
        const float error = overshoot(ratio);
        if (std::abs(error) < 1) break;
        (error > 0 ? high : low) = ratio;
        ratio = (low + high) / 2;
    }
    return ratio;
}

} // namespace

Vector2 BezierCurve3::Get(float ratio) const {
    const float rest = 1 - ratio;
    return rest * rest * P1 + 2 * ratio * rest * P2 + ratio * ratio * P3;
}

float BezierCurve3::Integration(float ratio) const {
    // The squared speed is a t^2 + b t + c.
    const glm::dvec2 acceleration = 2.0f * (P1 - 2.0f * P2 + P3);
    const glm::dvec2 startVelocity = 2.0f * (P2 - P1);
    const double a = glm::dot(acceleration, acceleration);
    const double b = 2 * glm::dot(acceleration, startVelocity);
    const double c = glm::dot(startVelocity, startVelocity);
    if (a == 0) return static_cast<float>(std::sqrt(c) * ratio);

    const double discriminant = b * b - 4 * a * c;
    const double slope = 2 * a * ratio + b;
    const double scaledSpeed = 2 * std::sqrt(a) * glm::length(acceleration * double{ratio} + startVelocity);
    // On a straight curve the logarithm's argument reaches zero, and its factor is zero.
    const double bend = slope + scaledSpeed > 0 ? discriminant * std::log(slope + scaledSpeed) : 0;
    return static_cast<float>((scaledSpeed * slope - bend) / (8 * std::pow(a, 1.5)));
}

float BezierCurve3::Length() const {
    return Integration(1) - Integration(0);
}

bool BezierCurve3::Next(float length, float& ratio) const {
    const float start = Integration(ratio);
    if (const float rest = Integration(1) - start; rest < length) {
        ratio = rest / length;
        return false;
    }
    ratio = Bisect(ratio, [&](float candidate) { return Integration(candidate) - start - length; });
    return true;
}

Vector2 BezierCurve4::Get(float ratio) const {
    const float rest = 1 - ratio;
    return rest * rest * rest * P1 + 3 * ratio * rest * rest * P2 + 3 * ratio * ratio * rest * P3 +
           ratio * ratio * ratio * P4;
}

bool BezierCurve4::Next(float length, float& ratio) const {
    const Vector2 start = Get(ratio);
    if (const float rest = glm::distance(start, P4); rest < length) {
        ratio = 1 - rest / length;
        return false;
    }
    ratio = Bisect(ratio, [&](float candidate) {
        const Vector2 step = Get(candidate) - start;
        return glm::dot(step, step) - length * length;
    });
    return true;
}

BezierCurve4 MakeBezierCurve4(Vector2 begin, Vector2 end, Vector2 beginOut, Vector2 endIn) {
    // Each control point lies where its direction passes the middle of the chord.
    const Vector2 chord = end - begin;
    const float half = glm::dot(chord, chord) / 2;
    return {begin, begin + half / glm::dot(beginOut, chord) * beginOut, end - half / glm::dot(endIn, chord) * endIn,
            end};
}

} // namespace Tarvish::Maths

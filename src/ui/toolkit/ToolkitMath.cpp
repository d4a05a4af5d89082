/*
 * Holds spring motion, the fitting of one rectangle to another, and strict number parsing. Springs
 * advance in steps of a thousandth of a second in closed form, so the cost does not grow with the
 * time passed.
 */
#include "ui/toolkit/ToolkitMath.h"

#include "engine/base/Strings.h"

namespace Tarvish::ToolkitMath {
namespace {

constexpr float StepsPerSecond = 1000;

// Time beyond one second is cut off, so a long stall counts as 1000 steps at most.
float StepCount(float seconds) {
    return std::nearbyint(std::min(seconds, 1.f) * StepsPerSecond);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return ParseNumber<Number>(text);
}

float ConstrainSpan(float contentMin, float contentMax, float areaMin, float areaMax) {
    const float excess = std::max(0.f, (contentMax - contentMin) - (areaMax - areaMin));
    // For content larger than the area, `excess` is the slack it may slide in. Content 50 to 350
    // over an area 0 to 100 has an excess of 200 and gets -50, which puts its left edge at 0.
    return std::max(0.f, areaMin - excess - contentMin) - std::max(0.f, contentMax - areaMax - excess);
}

} // namespace

float SpringFactor(float strength, float seconds) {
    // Strength 10 leaves 0.99 of the way after each step, so 16 steps cover about 0.15 of it.
    return 1 - std::pow(1 - std::clamp(strength / StepsPerSecond, 0.f, 1.f), StepCount(seconds));
}

float SpringDampen(float& velocity, float strength, float seconds) {
    // Velocities are given in units per sixtieth of a second.
    constexpr float FramesPerStep = 0.06f;
    const float perStep = 1 - strength / StepsPerSecond;
    const float remaining = std::pow(perStep, StepCount(seconds));
    // The integral of the decaying velocity over the steps. The logarithm needs a strength
    // strictly between 0 and 1000.
    const float travelled = velocity * ((remaining - 1) / std::log(perStep)) * FramesPerStep;
    velocity *= remaining;
    return travelled;
}

Vector3 SpringDampen(Vector3& velocity, float strength, float seconds) {
    return {SpringDampen(velocity.x, strength, seconds), SpringDampen(velocity.y, strength, seconds),
            SpringDampen(velocity.z, strength, seconds)};
}

Vector2 ConstrainRect(Vector2 contentMin, Vector2 contentMax, Vector2 areaMin, Vector2 areaMax) {
    return {ConstrainSpan(contentMin.x, contentMax.x, areaMin.x, areaMax.x),
            ConstrainSpan(contentMin.y, contentMax.y, areaMin.y, areaMax.y)};
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    // Refuses infinities and NaN, which would spread through later layout sums.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

} // namespace Tarvish::ToolkitMath

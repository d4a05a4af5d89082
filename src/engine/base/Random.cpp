/*
 * Draws everything from one generator, randomly seeded at first use unless Seed replaces that
 * state.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace Tarvish::Random {

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

float Value() {
    // A float holds 24 bits exactly, so both 0 and 1 can come up.
    constexpr std::uint32_t Largest = (1 << 24) - 1;
    return static_cast<float>(Generator()() & Largest) / Largest;
}

float Range(float from, float to) {
    return std::lerp(from, to, Value());
}

int Range(int from, int to) {
    return to > from ? std::uniform_int_distribution(from, to - 1)(Generator()) : from;
}

Vector2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius: the root turns 0.25 into 0.5, leaving a quarter of
    // the points in the inner half.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Likewise for volume: 0.125 becomes 0.5.
    return direction * std::cbrt(Value());
}

} // namespace Tarvish::Random

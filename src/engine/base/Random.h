// The shared source of random numbers, which a test can seed. Main thread only, and not for secrets.
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <random>

namespace Tarvish::Random {

void Seed(std::uint32_t seed);
std::mt19937& Generator();

/// In [0, 1].
float Value();
/// Between the two, both included.
float Range(float from, float to);
/// In [from, to); `from` when that range is empty.
int Range(int from, int to);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

} // namespace Tarvish::Random

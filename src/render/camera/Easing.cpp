/*
 * Turns the share of time passed into the share of change done, building the out and in-out curves
 * from one ease-in formula per family.
 */
#include "render/camera/Easing.h"

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace Tarvish {
namespace {

// After Linear the types come in threes (in, out, in-out), one family after another.
constexpr float (*EaseInOfFamily[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
};

} // namespace

float Eased(EaseType type, float ratio) {
    ratio = Clamp01(ratio);
    if (type <= EaseType::Linear || type > EaseType::EaseInOutCirc) return ratio;
    // EaseInOutCubic is number 6, so its index is 5: 5 / 3 picks family 1, the cubic, and 5 % 3 =
    // 2 the in-out form.
    const int index = static_cast<int>(type) - 1;
    const auto easeIn = EaseInOfFamily[index / 3];
    switch (index % 3) {
    case 0: return easeIn(ratio);
    case 1: return 1 - easeIn(1 - ratio);
    // Two half-size curves meet at 0.5, the second mirrored: the quadratic at 0.75 gives 1 - 0.25
    // / 2 = 0.875.
    default: return ratio < 0.5f ? easeIn(2 * ratio) / 2 : 1 - easeIn(2 - 2 * ratio) / 2;
    }
}

} // namespace Tarvish

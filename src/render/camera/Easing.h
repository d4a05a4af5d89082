// The standard easing equations, by the numbers that animation events and scripts store.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(EaseType, Linear, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart,
     EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine,
     EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc);

/// How much of a change is done when `ratio` of its time has passed. An unknown type is linear.
float Eased(EaseType type, float ratio);

} // namespace Tarvish

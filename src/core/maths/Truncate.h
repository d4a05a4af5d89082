// Turns a real number from outside (a formula, a server) into an integer without overflowing.
#pragma once

#include <concepts>
#include <limits>

namespace Tarvish::Maths {

/// Rounds towards zero; what does not fit gives the nearest limit, and NaN gives 0.
template <std::integral Integer>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

} // namespace Tarvish::Maths

// How often a player may do one thing: a few at once, then so many a second. What a visitor sends is passed on to
// everybody, so this keeps one fast client from flooding the others.
#pragma once

#include "engine/base/Time.h"

#include <algorithm>

namespace Tarvish::Offline {

class Pace {
public:
    constexpr Pace(double perSecond, double atOnce) : _perSecond(perSecond), _atOnce(atOnce), _left(atOnce) {}

    /// Takes one turn, when there is one left.
    bool Take() {
        const double now = Time::Real();
        _left = std::min(_atOnce, _left + (now - _since) * _perSecond);
        _since = now;
        // A turn comes back after 1 / perSecond seconds, whatever the rounding of the clock's large numbers.
        if (_left < 1 - Rounding) return false;
        _left = std::max(0.0, _left - 1);
        return true;
    }

private:
    static constexpr double Rounding = 1e-6;

    double _perSecond;
    double _atOnce;
    double _left;
    double _since = 0;
};

} // namespace Tarvish::Offline

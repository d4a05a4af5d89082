// A periodic check for code that runs every frame.
#pragma once

#include "engine/base/Time.h"

namespace Tarvish {

class SimpleTimer {
public:
    explicit SimpleTimer(float period) : _period(period), _nextTime(Time::Now() + period) {}

    /// True once a period has passed. The next period counts from now: lateness is not made up.
    bool CheckTime() {
        if (Time::Now() < _nextTime) return false;
        _nextTime = Time::Now() + _period;
        return true;
    }

private:
    float _period;
    double _nextTime;
};

} // namespace Tarvish

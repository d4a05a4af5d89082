// The local player's fatigue gauge read against its caution and danger thresholds.
#pragma once

#include "core/values/Gauge.h"

namespace Tarvish::Logic {

class Fatigue {
public:
    enum class State { None = -1, Normal = 0, Warning = 1, Danger = 2 };

    /// -1 for a threshold that the player's abilities do not give.
    void SetGauge(const Gauge& gauge, int warning, int danger);
    bool HasGauge() const { return !_gauge.IsNone(); }

    /// Change a second; 0 without a gauge.
    float Velocity() const;
    float Max() const;
    /// Clamped to the gauge's range; 0 without a gauge.
    float Get() const;
    /// 1 without a gauge or a maximum.
    float GetRatio(float value) const;
    /// Seconds until the value is reached at the present rate.
    float Remain(float value) const;
    State GetState() const;

    float Warning = 0;
    float Danger = 0;

private:
    Gauge _gauge;
};

} // namespace Tarvish::Logic

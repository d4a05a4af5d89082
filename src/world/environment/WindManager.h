// Sends a gust through the shrubs around the player every now and then.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/math/Curve.h"

namespace Tarvish {

class WindManager : public Singleton<WindManager> {
    COMPONENT(WindManager, Singleton)
public:
    /// How far a shrub leans, as a share of its height, when a gust has run that far from 0 to 1.
    float GetWindValue(float progress) const { return _windCurve.Evaluate(progress) * _windForce; }
    /// Raises a gust now.
    void RiseWind() const;

private:
    void OnStart() override { StartRoutine(BlowNowAndThen()); }
    Routine BlowNowAndThen();

    /// Seconds of calm, and of a gust.
    float _windPeriod = 15, _windTime = 10;
    float _windForce = 0.1f;
    Curve _windCurve = Curve::Linear();
};

} // namespace Tarvish

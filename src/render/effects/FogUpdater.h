// Gives the fog particles of its node a day look and a night look.
#pragma once

#include "core/time/CoroutineBinder.h"
#include "engine/math/Color.h"

#include <array>

namespace Tarvish {

class FogUpdater : public Component {
    COMPONENT(FogUpdater, Component)
    void OnEnable() override;
    void OnDisable() override;
    void OnSunUpChanged();
    Routine CoTwinTintColor(Color target);

    /// Particles a second.
    float _dayRateOverTime = 20;
    float _nightRateOverTime = 40;
    /// The least and the greatest force.
    std::array<Vector3, 2> _dayForcedOverLifeTime;
    std::array<Vector3, 2> _nightForcedOverLifeTime;
    Color _dayTintColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color _nightTintColor{0.5f, 0.5f, 0.5f, 0.5f};
    float _transitionSecTime = 3;
    CoroutineBinder _binder;
};

} // namespace Tarvish

// Runs an effect made of sprites for a fixed time, from each time it is enabled: it grows and fades them, then ends.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class EffectAutoDestruct : public Component {
    COMPONENT(EffectAutoDestruct, Component)
public:
    /// A pooled effect is deactivated at its end, not destroyed.
    bool KeepsForReplay = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show() const;

    float _seconds = 1;
    /// Over the fraction of that time.
    Curve _scale = Curve::Linear(0, 1, 1, 1);
    Curve _alpha = Curve::Linear(0, 1, 1, 0);
    float _elapsed = 0;
};

} // namespace Tarvish

// Shakes its node once each time it is enabled, and puts it back.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class UIVibrator : public Component {
    COMPONENT(UIVibrator, Component)

    void OnAwake() override { SetEnabled(false); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vector3 _amplitude;
    float _duration = 1;
    /// The length of one swing.
    float _period = 0.05f;
    /// Where the node rests, during a shake.
    std::optional<Vector3> _origin;
    double _enabledAt = 0;
};

} // namespace Tarvish

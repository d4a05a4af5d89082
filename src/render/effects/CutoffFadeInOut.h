// Moves the dissolve threshold of its renderer's material from one value to another, once, in real time.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Material;

class CutoffFadeInOut : public Component {
    COMPONENT(CutoffFadeInOut, Component)
    void OnStart() override;
    void OnUpdate() override;

    float _startAlpha = 1;
    float _endAlpha = 0;
    float _duration = 5;
    double _startTime = 0;
    /// Null when there is nothing (left) to fade.
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish

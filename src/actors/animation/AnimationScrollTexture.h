// Slides the main texture of its node's renderer, as on running water.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Material;

class AnimationScrollTexture : public Component {
    COMPONENT(AnimationScrollTexture, Component)

    void OnStart() override;
    void OnUpdate() override;

    /// In texture widths a second.
    float _speedX = 0;
    float _speedY = 0;

    Vector2 _offset;
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish

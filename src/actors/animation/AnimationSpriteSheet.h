// Runs the main texture of its node's renderer over a grid of frames.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Material;

class AnimationSpriteSheet : public Component {
    COMPONENT(AnimationSpriteSheet, Component)

    void OnStart() override;
    void OnUpdate() override;

    int _uvX = 4;
    int _uvY = 2;
    float _fps = 24;

    /// Not rounded: the picture glides from frame to frame.
    float _index = 0;
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish

// Slides the main picture of its renderer's material without end, as running water or a stream of light does, with
// no clip to play.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class Material;

class AnimationScrollTexture : public Component {
    COMPONENT(AnimationScrollTexture, Component)

public:
    Vector2 Offset() const { return _offset; }

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Widths of the picture a second; the picture slides against them.
    float _speedX = 0;
    float _speedY = 0;

    Vector2 _offset{0};
    /// The renderer's own copy, so that others of the same look keep still; null without one.
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish

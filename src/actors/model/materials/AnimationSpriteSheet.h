// Runs the main picture of its renderer's material over a grid of frames laid out in one picture, left to right and
// top to bottom, with no clip to play.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class Material;

class AnimationSpriteSheet : public Component {
    COMPONENT(AnimationSpriteSheet, Component)

public:
    Vector2 Offset() const { return _offset; }
    Vector2 Size() const { return _size; }

private:
    void OnStart() override;
    void OnUpdate() override;

    int _uvX = 4;
    int _uvY = 2;
    float _fps = 24;

    /// One frame's share of the picture.
    Vector2 _size{1};
    Vector2 _offset{0};
    /// Where the sheet has got to, in frames; not rounded, so the picture glides from one frame to the next.
    float _index = 0;
    /// The renderer's own copy, so that others of the same look keep their own pace; null without one.
    std::shared_ptr<Material> _material;
};

} // namespace Tarvish

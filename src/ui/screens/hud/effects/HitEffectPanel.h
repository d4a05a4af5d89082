// The flash at the edges of the screen when the local player is hit: it starts at the given colour and fades out.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UISprite;

class HitEffectPanel : public Component {
    COMPONENT(HitEffectPanel, Component)

public:
    /// A new flash restarts one in progress.
    void Play(float duration, Color color);

private:
    void OnUpdate() override;

    std::vector<Link<UISprite>> _sprites;
    double _beginTime = 0;
    float _duration = 0;
    Color _color;
};

} // namespace Tarvish

// Makes a sprite's glowing copy pulse: faintly by day, strongly at night.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class SpriteView;

class AdditiveSpriteModifier : public Component {
    COMPONENT(AdditiveSpriteModifier, Component)
public:
    /// Starts it at a random level.
    void Initialize(SpriteView* sprite);

private:
    void OnUpdate() override;

    Ref<SpriteView> _sprite;
    float _ratio = 0;
    float _direction = 1;
};

} // namespace Tarvish

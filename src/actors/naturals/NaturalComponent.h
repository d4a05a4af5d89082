// The behaviour of a natural object that is drawn by a sprite.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Sprite;

class NaturalComponent : public Component {
    COMPONENT(NaturalComponent, Component)
public:
    /// The one on its node.
    Sprite& GetSprite() const;
    Vector3 Position() const { return GetNode()->Position(); }
};

} // namespace Tarvish

/*
 * Looks the sprite up on its node at each call, caching nothing.
 */
#include "actors/naturals/NaturalComponent.h"

#include "world/sprites/Sprite.h"

namespace Tarvish {

DEFINE_COMPONENT(NaturalComponent);

Sprite& NaturalComponent::GetSprite() const {
    return *Ref(GetNode()->Get<Sprite>());
}

} // namespace Tarvish

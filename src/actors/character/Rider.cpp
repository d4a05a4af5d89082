/*
 * Stores the riding state before raising RidingStateChanged, so subscribers read the new value; an
 * unchanged value raises nothing.
 */
#include "actors/character/Rider.h"

#include "actors/character/CharacterBehavior.h"

namespace Tarvish {

DEFINE_COMPONENT(Rider);

CharacterBehavior* Rider::GetOwner() const {
    return GetNode()->Get<CharacterBehavior>();
}

void Rider::SetIsRiding(bool isRiding) {
    if (std::exchange(_isRiding, isRiding) != isRiding) RidingStateChanged.Raise();
}

} // namespace Tarvish

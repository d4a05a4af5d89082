#include "logic/interaction/InteractionObject.h"

#include "actors/ImmovableBase.h"
#include "actors/character/CharacterBehavior.h"
#include "core/maths/Maths.h"

namespace Tarvish {

Vector3 InteractionObject::GetInteractionPosition(const Node* object, bool ignoreY) {
    if (!object) return {};
    const auto* character = object->Get<CharacterBehavior>();
    const auto* immovable = object->Get<ImmovableBase>();
    const Vector3 position = character   ? character->InteractionPosition()
                             : immovable ? immovable->InteractionPosition()
                                         : object->Position();
    return ignoreY ? Maths::Make2D(position) : position;
}

} // namespace Tarvish

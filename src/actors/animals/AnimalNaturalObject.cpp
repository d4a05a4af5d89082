/*
 * Passes the grid object's state to the animal body on its node, if there is one: dead, and under
 * the same entity id.
 */
#include "actors/animals/AnimalNaturalObject.h"

#include "actors/animals/AnimalBehavior.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimalNaturalObject);

void AnimalNaturalObject::OnSetEntity() {
    if (auto* body = GetNode()->Get<AnimalBehavior>()) body->SetAsDead();
}

void AnimalNaturalObject::OnUpdateEntityId() {
    if (auto* body = GetNode()->Get<AnimalBehavior>()) body->EntityId = EntityId;
}

} // namespace Tarvish

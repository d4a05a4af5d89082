/*
 * Names a natural object from the biome table and derives its reach from its collider.
 */
#include "actors/naturals/NaturalObject.h"

#include "engine/physics/Collider.h"
#include "world/terrain/DataHelper.h"

namespace Tarvish {

DEFINE_COMPONENT(NaturalObject);

std::string NaturalObject::GetName() const {
    const BiomeSpriteInfo* info = DataHelper::GetBiomeSpriteInfo(EntityType);
    return info && !info->Name.empty() ? info->Name : std::to_string(EntityType);
}

float NaturalObject::ColliderReach() const {
    const Collider* collider = GetNode()->GetInChildren<Collider>();
    if (!collider) return DefaultInteractionDistance;
    const Vector3 extents = collider->WorldBounds().Extents();
    // Height is left out: extents of 30 and 40 on the plane give 50.
    return std::hypot(extents.x, extents.z);
}

} // namespace Tarvish

// The interaction system's filters of hit objects and its searches around the player.
#include "actors/ObjectIdentifier.h"
#include "actors/SelectableObject.h"
#include "actors/control/HouseRoute.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/BridgeAndStairs.h"
#include "actors/vehicles/VehicleBase.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"
#include "logic/clan/ClanSystem.h"
#include "logic/combat/CombatSystem.h"
#include "logic/estates/EstateInfo.h"
#include "logic/estates/EstateSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <unordered_set>

namespace Tarvish {
namespace {

/// Scratch of the searches, which are therefore not re-entrant.
std::unordered_set<const Node*> NearHashSet;

/// Whether the local player stands on a structure that offers itself as a context action.
bool StandsOnContextStructure() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !TerrainBase::HasInstance()) return false;
    const TileObject* tile = TerrainBase::Instance()->GetTileObject(player->CurrentTile());
    const Artifact* artifact = tile ? tile->GetArtifact() : nullptr;
    return artifact && artifact->InteractionType() == Artifact::Interaction::TouchAndContext;
}

/// A click on the stairs of the house that the local player is in climbs them or goes down them, as a click on the
/// storey they lead to would; standing on them, or outside, it opens their ring.
bool LeadsAcrossStairs(const Artifact& artifact) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && artifact.GetArtifactComponent<Stairs>() &&
           HouseRoute::AcrossFlight(artifact, player->CurrentPosition(), player->Floor.Value());
}

} // namespace

Node* InteractionSystem::MovableInteractionObjectFilter(Node* object) {
    // Once the player is one of the passengers, the others are only people on the train: a click walks past them.
    if (auto* passenger = object->GetInParents<TriggerPrologueSelectCharacter>())
        return TriggerPrologueSelectCharacter::MayBeChosen() ? passenger->GetNode() : nullptr;
    return ObjectIdentifier::IsTargetableEnemy(object, true) || ObjectIdentifier::IsTargetablePlayer(object) ? object
                                                                                                             : nullptr;
}

Node* InteractionSystem::PropInteractionObjectFilter(Node* object) {
    if (!object) return nullptr;
    if (Artifact* artifact = object->GetInParents<Artifact>()) {
        switch (artifact->InteractionType()) {
        case Artifact::Interaction::Normal: return LeadsAcrossStairs(*artifact) ? nullptr : artifact->GetNode();
        case Artifact::Interaction::TouchAndContext: return StandsOnContextStructure() ? nullptr : artifact->GetNode();
        default: return nullptr;
        }
    }
    if (NaturalObject* natural = object->GetInParents<NaturalObject>()) return natural->GetNode();
    if (Node* selectable = SelectableObject::FindSelectable(object)) return selectable;
    if (auto* prop = object->GetInParents<VehicleProp>(); prop && prop->IsInteractionMenuVisible())
        return prop->GetNode();
    return ObjectIdentifier::IsDeadBody(object) ? object : nullptr;
}

Node* InteractionSystem::ImmovableObjectFilter(Node* object) {
    ImmovableBase* immovable = object ? object->GetInParents<ImmovableBase>() : nullptr;
    return immovable ? immovable->GetNode() : nullptr;
}

Node* InteractionSystem::ArtifactObjectFilter(Node* object) {
    Artifact* artifact = object ? object->GetInParents<Artifact>() : nullptr;
    return artifact ? artifact->GetNode() : nullptr;
}

Node* InteractionSystem::CombatTargetObjectFilter(Node* object) {
    const bool pvp = CombatSystem::IsPvPEnabled();
    if (ObjectIdentifier::IsTargetableEnemy(object, pvp) || ObjectIdentifier::IsTargetablePlayer(object)) return object;
    if (ObjectIdentifier::IsLocalPlayersPet(object)) return object;
    if (!pvp || !object) return nullptr;
    // In a tribe war, the breakable structures on another tribe's warp-hole land that nothing protects.
    Artifact* structure = object->GetInParents<Artifact>();
    if (!structure) return nullptr;
    const Gauge& durability = structure->ArtifactState.Durability;
    if (durability.IsNone() || durability.When(0) <= 0) return nullptr;
    const auto estate = EstateSystem::GetEstateInfo(structure->WorldTile);
    if (!estate || estate->OwnerType() != Shared::Estate::OwnerType::ClanWarphole) return nullptr;
    if (EstateLicenseExtension::IsProtected(estate->License)) return nullptr;
    return ClanSystem::IsMyClanOrAlliance(estate->License.OwnerId) ? nullptr : structure->GetNode();
}

void InteractionSystem::SearchMovableObjects(std::vector<Node*>& collection) {
    GetNearObjectsInternal(collection, LayerHelper::DefaultMask(), CheckDistanceAnimal, MovableInteractionObjectFilter);
}

void InteractionSystem::SearchPropObjects(std::vector<Node*>& collection) {
    GetNearObjectsInternal(collection, LayerHelper::PropMask(), CheckDistanceProp, PropInteractionObjectFilter);
}

void InteractionSystem::SearchCombatTargetObjects(std::vector<Node*>& collection) {
    GetNearObjectsInternal(collection, LayerHelper::InteractionMask(), CheckDistanceAnimal, CombatTargetObjectFilter);
}

void InteractionSystem::GetNearObjectsInternal(std::vector<Node*>& collection, LayerMask mask, float checkDistance,
                                               ObjectFilter filter) {
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer())
        GetNearObjectsInternal(player->GetNode()->Position(), collection, mask, checkDistance, filter);
}

void InteractionSystem::GetNearObjectsInternal(Vector3 position, std::vector<Node*>& collection, LayerMask mask,
                                               float checkDistance, ObjectFilter filter) {
    NearHashSet.clear();
    for (Collider* collider : Collisions::OverlapSphere(position, checkDistance, mask)) {
        Node* object = filter ? filter(collider->GetNode()) : collider->GetNode();
        if (object && NearHashSet.insert(object).second) collection.push_back(object);
    }
}

} // namespace Tarvish

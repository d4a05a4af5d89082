/*
 * Wraps a scene node as an interaction target and answers what it is, where it is and how near the
 * player must come. SetTarget looks at the node's components once and stores the kind, and the
 * other methods branch on that kind or on the component references kept with it. Positions and
 * distances go through one static function, so they agree on the point that stands for an object.
 */
#include "logic/interaction/InteractionObject.h"

#include "actors/ImmovableBase.h"
#include "actors/ObjectIdentifier.h"
#include "actors/SelectableObject.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/VehicleBase.h"
#include "core/maths/Maths.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "world/terrain/Util.h"

namespace Tarvish {
namespace {

/// Every passenger of the prologue's train goes by it.
constexpr auto ProloguePassengerId = "100";

} // namespace

// The kind is None beforehand, so a node with none of the components that SetTarget looks for ends
// up as None, which IsValid rejects.
InteractionObject::InteractionObject(Node* target) {
    SetTarget(target);
    LimitDistance = DefaultLimitDistance;
}

// The order of the tests decides, since a node may have several of these components: a selectable
// object that is also immovable becomes PropSelectableByClient, not Prop.
void InteractionObject::SetTarget(Node* target) {
    _target = target;
    if (!target) {
        ObjectType = Type::None;
        CharacterTarget = nullptr;
        _immovableTarget = nullptr;
        _entityId.clear();
        return;
    }
    CharacterTarget = target->Get<CharacterBehavior>();
    _immovableTarget = target->Get<ImmovableBase>();
    if (target->Get<TriggerPrologueSelectCharacter>()) {
        ObjectType = Type::PrologueSelectCharacter;
        _entityId = ProloguePassengerId;
    } else if (const auto* selectable = target->Get<SelectableObject>()) {
        ObjectType = Type::PropSelectableByClient;
        _entityId = selectable->EntityId;
    } else if (const auto* pet = target->Get<PetAI>()) {
        // Only the master's own pet offers anything; its menu is made here. A wild animal of a kind that can be
        // ridden carries the saddle's part too, but it is touched as any animal is.
        ObjectType = pet->IsLocalPlayersPet() ? Type::Vehicle : Type::None;
    } else if (target->Get<VehicleProp>()) {
        // A balloon on the ground: its menu is the vehicle's own.
        ObjectType = Type::Vehicle;
    } else if (_immovableTarget) {
        // Tested before the character, so a node with both is a Prop that still has its
        // CharacterTarget; IsValid and CalcInteractionDistance rely on that.
        ObjectType = Type::Prop;
    } else if (CharacterTarget) {
        ObjectType = Type::Animal;
    }
}

// A stored id overrides the node's own until it is emptied.
std::string InteractionObject::EntityId() const {
    return _entityId.empty() ? ObjectIdentifier::GetEntityId(Target()) : _entityId;
}

int InteractionObject::EntityType() const {
    return ObjectIdentifier::GetEntityType(Target());
}

// A fixed object's tile is read from it each time; other kinds have theirs worked out from the
// node's position.
Vector2 InteractionObject::Tile() {
    if (ObjectType == Type::Animal) return {-1, -1};
    if (_immovableTarget) return _immovableTarget->WorldTile.ToVector2();
    // Negative coordinates mean not worked out yet; a tile once found is kept.
    if (_tile.x >= 0 && _tile.y >= 0) return _tile;
    if (!_target) return _tile;
    return _tile = Terrain::Util::ClientPositionToTilePosition(_target->Position());
}

// For an animal Tile gives (-1, -1), so the position is converted here and not stored, and each
// request carries the tile where it stands at that moment.
Vector2 InteractionObject::RequestTile() {
    const Vector2 tile = Tile();
    if ((tile.x < 0 || tile.y < 0) && _target) return Terrain::Util::ClientPositionToTilePosition(_target->Position());
    return tile;
}

// 1 means at the limit: 500 away with a limit of 2000 gives 0.25. A negative limit means none, and
// like the prologue's passengers such a target always gives 0.
float InteractionObject::DistanceRatio() const {
    if (LimitDistance < 0 || ObjectType == Type::PrologueSelectCharacter) return 0;
    return Distance() / LimitDistance;
}

Vector3 InteractionObject::Position() const {
    return GetInteractionPosition(Target());
}

bool InteractionObject::IsValid() const {
    if (!_target || !_target->IsActive() || ObjectType == Type::None) return false;
    // For a fixed object that is a character too; plain animals are not tested for rendering.
    if (ObjectType == Type::Prop && CharacterTarget && !CharacterTarget->WillBeRendered()) return false;
    return true;
}

// The character comes first here, unlike in SetTarget, so an object that is both uses its larger
// radius: 60 and 90 give 90.
float InteractionObject::CalcInteractionDistance() const {
    if (CharacterTarget) return std::max(CharacterTarget->XRadius(), CharacterTarget->YRadius());
    if (const auto* selectable = GetTargetComponent<SelectableObject>()) return selectable->InteractableDistance;
    if (_immovableTarget) return _immovableTarget->InteractionDistance();
    return DefaultInteractionDistance;
}

float InteractionObject::GetDistance(const Node* object) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return 0;
    // Both points are flattened, so height does not count: an offset of 300 and 400 along the
    // ground is 500, however far up the object is.
    return glm::length(Maths::Make2D(player->GetNode()->Position()) - GetInteractionPosition(object, true));
}

// A character's point is preferred to a fixed object's when the node has both.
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

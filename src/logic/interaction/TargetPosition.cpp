/*
 * Holds one target at a time, with the type telling which of the references or the stored position
 * counts. Each Set clears the others through Reset before it writes its own. Followed targets are
 * asked for their position at every TryGet, so the answer moves with them, while a fixed place is
 * converted to client coordinates once, when it is set.
 */
#include "logic/interaction/TargetPosition.h"

#include "actors/ImmovableBase.h"
#include "actors/character/CharacterBehavior.h"
#include "engine/scene/Node.h"
#include "world/terrain/Util.h"

namespace Tarvish::Logic::Interactions {

void TargetPosition::Reset() {
    _object = nullptr;
    _movable = nullptr;
    _immovable = nullptr;
    _position = {};
}

// The order of the tests decides: a node with both components is followed as a character. Since
// Reset keeps the type, each branch must set it.
void TargetPosition::Set(Node* object) {
    Reset();
    if (!object) {
        _type = Type::None;
    } else if (auto* character = object->Get<CharacterBehavior>()) {
        _type = Type::Movable;
        _movable = character;
    } else if (auto* immovable = object->Get<ImmovableBase>()) {
        _type = Type::Immovable;
        _immovable = immovable;
    } else {
        _type = Type::Object;
        _object = object;
    }
}

void TargetPosition::Set(Vector3 worldPosition) {
    Reset();
    _type = Type::Position;
    _position = Terrain::Util::WorldPositionToClientPosition(worldPosition);
}

void TargetPosition::Set(Point2 tile) {
    Reset();
    _type = Type::Position;
    // Half a tile is added on both axes, so tile (3, 7) is converted from (3.5, 7.5).
    _position = Terrain::Util::TilePositionToClientPosition(tile.ToVector2() + Vector2(0.5f, 0.5f));
}

const Node* TargetPosition::Object() const {
    switch (_type) {
    case Type::Object: return _object.Get();
    case Type::Movable: return _movable ? _movable->GetNode() : nullptr;
    case Type::Immovable: return _immovable ? _immovable->GetNode() : nullptr;
    default: return nullptr;
    }
}

bool TargetPosition::TryGet(Vector3& position) const {
    position = {};
    switch (_type) {
    case Type::Object:
        if (!_object) return false;
        position = _object->Position();
        return true;
    case Type::Movable:
        if (!_movable) return false;
        position = _movable->InteractionPosition();
        return true;
    case Type::Immovable:
        if (!_immovable) return false;
        position = _immovable->InteractionPosition();
        return true;
    case Type::Position: position = _position; return true;
    default: return false;
    }
}

// Zero may mean a missing target here; callers that must tell the difference use TryGet.
Vector3 TargetPosition::Get() const {
    Vector3 position;
    TryGet(position);
    return position;
}

} // namespace Tarvish::Logic::Interactions

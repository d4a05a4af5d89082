// Where an overlay of the HUD points: at an object, a character, a structure on the grid or a fixed place. It follows
// what it was set to and says so when that has gone.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

class CharacterBehavior;
class ImmovableBase;
class Node;

namespace Logic::Interactions {

class TargetPosition {
public:
    NESTED_ENUM(Type, None, Object, Movable, Immovable, Position);

    /// Forgets what it followed; the type stays.
    void Reset();
    /// A character or a structure is followed at its interaction point; null is none.
    void Set(Node* object);
    void Set(Vector3 worldPosition);
    /// The centre of the tile.
    void Set(Point2 tile);

    /// False, and zero, for none or for what has gone.
    bool TryGet(Vector3& position) const;
    Vector3 Get() const;
    Type GetType() const { return _type; }
    /// The object it follows; null for a fixed position or once the object is gone.
    const Node* Object() const;

private:
    Type _type = Type::None;
    Ref<Node> _object;
    Ref<CharacterBehavior> _movable;
    Ref<ImmovableBase> _immovable;
    Vector3 _position{};
};

} // namespace Logic::Interactions
} // namespace Tarvish

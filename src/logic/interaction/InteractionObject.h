// Something in the world that the player can go to and use: what the interaction system needs to know of it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"

#include <string>

namespace Tarvish {

class CharacterBehavior;
class ImmovableBase;

class InteractionObject {
public:
    NESTED_ENUM(Type, Animal, Prop, PrologueSelectCharacter, PropSelectableByClient, Vehicle, None);

    static constexpr float DefaultLimitDistance = 2000;
    static constexpr float DefaultInteractionDistance = 100;

    /// Characters of any kind: players, animals, non-player characters.
    Ref<Tarvish::CharacterBehavior> CharacterTarget;
    Type ObjectType = Type::None;
    /// Where screens take it to be out of reach.
    float LimitDistance = 0;

    InteractionObject() = default;
    explicit InteractionObject(Node* target);

    Node* Target() const { return _target.Get(); }
    /// Decides the kind anew from the object's components.
    void SetTarget(Node* target);

    /// The one that the Touched reply gave, else the object's.
    std::string EntityId() const;
    void SetEntityId(std::string entityId) { _entityId = std::move(entityId); }
    int EntityType() const;
    /// Fractional tile coordinates; (-1, -1) for a character.
    Vector2 Tile();
    /// The tile a request about it carries: a character has none of its own, so it is where the character stands.
    Vector2 RequestTile();
    float Distance() const { return GetDistance(Target()); }
    float DistanceRatio() const;
    Vector3 Position() const;
    bool IsValid() const;
    /// How near the player must walk.
    float CalcInteractionDistance() const;

    template <class T>
    T* GetTargetComponent() const {
        return _target ? _target->template Get<T>() : nullptr;
    }

    /// Horizontally, from the local player; 0 without one.
    static float GetDistance(const Node* object);
    /// That of the node's character or fixed object, else the node's own position; zero for no node.
    static Vector3 GetInteractionPosition(const Node* object, bool ignoreY = false);

private:
    Ref<Node> _target;
    Vector2 _tile{-1, -1};
    std::string _entityId;
    Ref<ImmovableBase> _immovableTarget;
};

} // namespace Tarvish

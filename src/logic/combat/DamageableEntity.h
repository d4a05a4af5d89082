// Anything that can be hit or can attack, as combat sees it: a player, an animal, a pet or a structure.
#pragma once

#include "engine/scene/Node.h"

namespace Tarvish {

// TODO(combat): life, position, body parts and the tracker of nearby entities.
class DamageableEntity {
public:
    explicit DamageableEntity(Node* gameObject) : _gameObject(gameObject) {}
    virtual ~DamageableEntity() = default;

    /// Null once it has been destroyed.
    Node* GetGameObject() const { return _gameObject; }

private:
    Ref<Node> _gameObject;
};

} // namespace Tarvish

// Something in the world that the player can go to and use.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

class Node;

// TODO(interaction): the object itself, with its kind, name and menu; this is what movement needs of it.
class InteractionObject {
public:
    /// That of the node's character or fixed object, else the node's own position; zero for no node.
    static Vector3 GetInteractionPosition(const Node* object, bool ignoreY = false);
};

} // namespace Tarvish

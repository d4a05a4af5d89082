// What the guide's characters, K and the dog, share: the id of characters that the server does not know, and where
// they first appear, some way from the player towards a fixed mark of the world.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {
class Node;
}

namespace Tarvish::GuideCharacters {

inline constexpr auto EntityId = "666";

/// On the ground, that far from the player towards the world point (512, 512, 0). The direction counts the mark's
/// height, so the point lies nearer than that on the ground whenever the heights differ.
Vector3 AppearancePoint(Vector3 player, float distance);
/// Turns the character's head to the local player's, before each of its states; the player's object, or null.
Node* LookAtLocalPlayer(Node& character);

} // namespace Tarvish::GuideCharacters

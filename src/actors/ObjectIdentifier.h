// Tells what a node of the world is. Each test takes null too.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

class Node;
class PlayerBehavior;

namespace ObjectIdentifier {

/// The tag of a creature's node, which a touch or an attack may pick.
inline constexpr std::string_view CreatureTag = "Enemy";

/// A living creature that can be attacked.
bool IsTargetableEnemy(const Node* object, bool includePets);
bool IsPet(const Node* object);
/// Another player, who can be seen.
bool IsTargetablePlayer(const Node* object);
/// A pet that follows the local player.
bool IsLocalPlayersPet(const Node* object);
bool IsDeadBody(const Node* object);
bool IsAlly(const Node* object);
/// The local player, or one who sides with it.
bool IsAlly(const PlayerBehavior* player);

/// Empty, and 0, for what is no entity.
std::string GetEntityId(const Node* object);
int GetEntityType(const Node* object);

} // namespace ObjectIdentifier
} // namespace Tarvish

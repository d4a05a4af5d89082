// Lets whatever keeps copies of many nodes' places (the collision world) read only the nodes that have moved, where
// reading every one would cost more than the moves themselves.
#pragma once

#include <vector>

namespace Tarvish {

class Node;

namespace NodeFollowing {

/// Counted: a node may be followed several times over, and is until it is let go as often.
void Follow(const Node& node);
void LetGo(const Node& node);
/// Hands over every followed node that has moved, with an ancestor or by itself, since the last call, and a few others
/// besides. A node may be listed twice and may have been destroyed since, so the list is only for looking up.
void TakeMoved(std::vector<const Node*>& moved);

} // namespace NodeFollowing
} // namespace Tarvish

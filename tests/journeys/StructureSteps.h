// Steps that journeys take with structures on the creative island: putting one up near the player and using it from
// its interaction ring.
#pragma once

#include "core/maths/Point2.h"
#include "logic/interaction/InteractionData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvish {
class Artifact;
class Node;
} // namespace Tarvish

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::StructureSteps {

/// The middle of what the pointer meets of it, for low furniture too.
Vector2 OnScreen(const Node& object);
/// Ground well inside the screen with no structure on it or beside it.
Point2 OpenTileNear(Point2 around);
/// Takes away the trees and shrubs around a tile, which would stand in front of it on the screen.
void ClearAround(Player& player, Point2 tile);
Artifact* Find(const std::string& id);
/// Has the island's server put it up near the player, or on that tile, and waits until it stands.
std::string Build(Player& player, int entityType, std::string_view options = {}, std::optional<Point2> at = {});
/// Clicks or taps the structure, and then the ring's entry.
void Use(Player& player, const std::string& id, InteractionData::Interaction code, std::string_view look = {});

} // namespace Tarvish::Testing::StructureSteps

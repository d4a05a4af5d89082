// What journeys read of the interaction ring and of the structures they touch.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Vector.h"
#include "logic/interaction/InteractionData.h"
#include "net/messages/structures/Artifacts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class InteractionMenuWidgetBase;
class Node;
} // namespace Tarvish

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::Ring {

/// The ring's entry of that code, while the ring shows it.
const InteractionMenuWidgetBase* Entry(InteractionData::Interaction code);

/// The codes of the entries that the ring shows, in its order.
std::vector<InteractionData::Interaction> Shown();

/// The nearest tile about `around` (but not it or a neighbour's edge) that holds a natural object, within `reach`.
std::optional<Point2> NearestNatural(Point2 around, int reach = 5);

/// Where a player would click on the thing: as near `around` (screen pixels) as can be with nothing else, of the world
/// or the interface, in front of it there.
Vector2 PointOn(const Player& player, const Node& thing, Vector2 around);
/// As PointOn, or none where nothing of the thing near `around` lies in front; for a journey that can try elsewhere.
std::optional<Vector2> FindPointOn(const Node& thing, Vector2 around);

/// A finished structure of that blueprint, as the server makes one appear.
Messages::AppearArtifact Structure(std::string id, uint16_t entityType, std::string blueprint, Point2 tile);

} // namespace Tarvish::Testing::Ring

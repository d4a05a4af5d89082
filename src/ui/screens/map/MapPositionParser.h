// Positions as players see them: the map's own axes, which run along the diamond that the square island makes on
// screen, in half tiles, from 100 at the island's left and bottom corners. The text "(x, y)" of such a pair is how
// positions travel through chat.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Vector.h"

#include <string>
#include <string_view>

namespace Tarvish::MapPositionParser {

inline constexpr Vector3 HumanePadding{100, 100, 0};
inline constexpr float Root2 = 1.4142135f;
inline constexpr float Cos45 = 0.70710677f;
inline constexpr float Sin45 = 0.70710677f;

/// For the island the player is on.
Vector2 PositionToHumaneTile(Vector3 world);
/// For an island `side` world units across.
Vector2 PositionToHumaneTile(Vector3 world, int side);
Vector3 HumaneTileToPosition(Vector2 humane);
Vector3 HumaneTileToPosition(Vector2 humane, int side);

std::string ToString(Point2 point);
std::string ToString(int x, int y);
/// The first "(x, y)" of the text; false and (0, 0) when there is none.
bool TryGetPosition(std::string_view text, int& x, int& y);

} // namespace Tarvish::MapPositionParser

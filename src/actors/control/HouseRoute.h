// The way that a walk to a point takes past the houses that it would run into: out of the one that it starts in by a
// doorway, round the walls that stand between, and into the one that it ends in by a doorway. Whatever else it meets
// on the way, the walk slides along.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace Tarvish {

class Artifact;

namespace HouseRoute {

/// A way through a house's walls: the middle of the tile inside it and that of the tile outside.
struct Doorway {
    Vector3 Inside;
    Vector3 Outside;
};

/// How far from a house's walls a way round it keeps: past the posts at its corners, with a body's breadth to spare.
inline constexpr float Berth = 70;

/// The points that a walk from `from` to `to` passes in turn, `to` last; client positions on the ground floor, at
/// the height of `from`. Where no house with walls stands in the way, or the house that holds an end has no open
/// doorway, it is `to`.
std::vector<Vector3> Plan(Vector3 from, Vector3 to);

/// The finished house with walls whose ground floor holds the point; none outside one.
Artifact* HouseAt(Vector3 point);
/// Where a body of the player's breadth walks out of the house from the tile inside to the one outside, at that
/// height.
std::vector<Doorway> DoorwaysOf(const Artifact& house, float height);
/// The house's footprint on the plane of client x and z.
Rect FootprintOf(const Artifact& house);

/// Where a body standing at `feet`, on the footprint of `size` tiles from tile `low` where something is to go up,
/// steps aside: the middle of the nearest tile off it that a walk from its tile to a neighbour's and on reaches
/// without meeting anything, within the house that holds `feet` (the same room), or outside one near the footprint
/// and in no house. None where every way out is barred. A client position at the height of `feet`.
std::optional<Vector3> StepAside(Vector3 feet, Point2 low, Point2 size);

/// The corners of `box`, `Berth` out, that a walk from one point outside it to another goes round; none when the
/// straight way passes it.
std::vector<Vector2> Round(Vector2 from, Vector2 to, const Rect& box);

} // namespace HouseRoute
} // namespace Tarvish

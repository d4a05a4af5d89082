// The way that a walk to a point takes past the houses that it would run into: down the stairs of the storey that it
// starts on, out of the house by a doorway, round the walls that stand between, into the house that it ends in by a
// doorway and up its stairs to the storey of the goal. Whatever else it meets on the way, the walk slides along.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

class Artifact;

namespace HouseRoute {

/// A way through a house's walls: the middle of the tile inside it and that of the tile outside.
struct Doorway {
    Vector3 Inside;
    Vector3 Outside;
};

/// A flight of stairs inside a house, from its foot on `Floor` to its head on the storey above: the points on the
/// plane a little in from either end, and those beside them from which one steps on from either storey, or none where
/// walls or furniture leave no room.
struct Flight {
    int Floor = 0;
    Vector2 Foot, Head;
    std::optional<Vector2> Below, Above;
    Rect Footprint;
};

/// How far from a house's walls a way round it keeps: past the posts at its corners, with a body's breadth to spare.
inline constexpr float Berth = 70;

/// The points that a walk from `from` on storey `fromFloor` to `to` on storey `toFloor` passes in turn, `to` last;
/// client positions on the plane, at the height of `from`. Where no house with walls stands in the way, or the house
/// that holds an end has no open doorway, it is `to`. From a storey without stairs down, it ends on that storey, at
/// its point nearest the goal.
std::vector<Vector3> Plan(Vector3 from, Vector3 to, int fromFloor = 0, int toFloor = 0);

/// The finished house with walls whose storey `floor` holds the point; none outside one.
Artifact* HouseAt(Vector3 point, int floor = 0);
/// The storey that a point aimed at from storey `floor` lies on: that one where a house's storey holds it, else the
/// ground.
int FloorAt(Vector3 point, int floor);
/// The flights of stairs that stand in the house.
std::vector<Flight> FlightsOf(const Artifact& house);
/// The flight of those stairs, in the house that holds them; none for stairs that stand in no house.
std::optional<Flight> FlightOf(const Artifact& stairs);
/// Where a click on the stairs leads one standing at `feet` on storey `floor` of the house that holds them: from the
/// storey of their foot up to the storey above, from that one down, as the storey's own floor would. None for one who
/// stands elsewhere, or on the flight itself.
std::optional<std::pair<Vector3, int>> AcrossFlight(const Artifact& stairs, Vector3 feet, int floor);
/// A move by hand of one standing at `feet` (its height from the ground) on a flight of stairs, held to the flight:
/// what of it leads up or down the flight goes along it, and none of it off its side. Off a flight, or across it, the
/// move as it is.
Vector3 AlongFlight(Vector3 feet, int floor, Vector3 move);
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

/// The corners of `box`, `Berth` out, that a walk from one point outside it to another goes round, by the nearer side
/// that the corners `allowed` leave open; none when the straight way passes it, or when no way round is left.
std::vector<Vector2> Round(Vector2 from, Vector2 to, const Rect& box, const std::function<bool(Vector2)>& allowed = {});

} // namespace HouseRoute
} // namespace Tarvish

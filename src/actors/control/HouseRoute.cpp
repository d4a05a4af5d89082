#include "actors/control/HouseRoute.h"

#include "actors/control/LocalMoveOperator.h"
#include "actors/movement/Storey.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/parts/BridgeAndStairs.h"
#include "core/maths/VectorExtensions.h"
#include "core/scene/Collisions.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tarvish::HouseRoute {
namespace {

/// A way that passes nearer a house's walls than this grazes them: a body's breadth and half a wall.
constexpr float Clearance = 40;

Vector2 Flat(Vector3 point) {
    return {point.x, point.z};
}

Vector3 Lifted(Vector2 point, float height) {
    return {point.x, height, point.y};
}

Point2 TileOf(Vector3 point) {
    return Point2(glm::floor(Terrain::Util::ClientPositionToTilePosition(point)));
}

Rect Grown(const Rect& box, float by) {
    return Rect::FromCorners(box.Min() - Vector2(by), box.Max() + Vector2(by));
}

float DistanceTo(const Rect& box, Vector2 point) {
    const Vector2 outside = glm::max(glm::max(box.Min() - point, point - box.Max()), Vector2(0));
    return glm::length(outside);
}

/// Whether the segment runs through the box (Liang and Barsky's clipping).
bool Meets(Vector2 from, Vector2 to, const Rect& box) {
    const Vector2 way = to - from;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = box.Min()[axis] - from[axis], high = box.Max()[axis] - from[axis];
        if (way[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        float near = low / way[axis], far = high / way[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Whether a walk along the segment grazes the house: an end that stands nearer than the clearance, as before a
/// doorway, narrows it to what that end leaves.
bool Grazes(Vector2 from, Vector2 to, const Rect& footprint) {
    const float room = std::min({Clearance, DistanceTo(footprint, from) - 1, DistanceTo(footprint, to) - 1});
    return room >= 0 && Meets(from, to, Grown(footprint, room));
}

float LengthOf(Vector2 from, const std::vector<Vector2>& through, Vector2 to) {
    float length = 0;
    for (const Vector2& point : through) length += glm::distance(std::exchange(from, point), point);
    return length + glm::distance(from, to);
}

/// How far in from the ends of a flight its foot and head lie, clear of a wall that an end stands against; how far
/// beyond its ramp one steps on; and how far back from its head one steps on from the side, where the ramp has nearly
/// reached the storey above.
constexpr float FlightInset = 45;
constexpr float StepOnDistance = 60;
constexpr float HeadSideStepBack = 20;

Rect Shrunk(const Rect& box, float by) {
    return Grown(box, -by);
}

bool IsFreeWay(Vector2 from, Vector2 to, float base) {
    PhysicsHit hit;
    const Vector3 start = Lifted(from, base);
    return !Collisions::CheckCollision(Collisions::CreateCollisionParam(start, Lifted(to, base) - start), true, hit);
}

/// The first of the places beyond or beside a flight's end (`outwards` from it) that lies in the house, clear of its
/// walls, with a free way onto the ramp.
std::optional<Vector2> StepOnPoint(Vector2 end, Vector2 outwards, float sideBack, Vector2 across, float width,
                                   const Rect& room, float base) {
    const Vector2 beside = end - outwards * sideBack, aside = across * (width + StepOnDistance);
    for (const Vector2& place : {end + outwards * (FlightInset + StepOnDistance), beside + aside, beside - aside}) {
        if (Shrunk(room, Clearance).Contains(place) && IsFreeWay(place, end, base)) return place;
    }
    return std::nullopt;
}

/// Whether a walk along the segment on storey `floor` stays on storeys of houses the whole way, with nothing between:
/// the open tops of roofless houses that touch, whose railings part there, are one walkway.
bool IsWalkway(Vector2 from, Vector2 to, int floor) {
    constexpr float Spacing = 25;
    const float length = glm::distance(from, to);
    for (float travelled = 0; travelled <= length; travelled += Spacing) {
        if (!HouseAt(Lifted(glm::mix(from, to, length > 0 ? travelled / length : 0.f), 0), floor)) return false;
    }
    return IsFreeWay(from, to, Storey::BaseOf(floor));
}

/// The first house with walls that a walk along the segment would run into, if any.
const Artifact* FirstHouseOn(Vector2 from, Vector2 to, float height) {
    constexpr float Spacing = 50;
    const float length = glm::distance(from, to);
    if (length < 1) return nullptr;
    const Vector2 along = (to - from) / length, across(-along.y, along.x);
    for (float travelled = 0; travelled <= length; travelled += Spacing) {
        for (const float aside : {0.f, -Clearance, Clearance}) {
            const Vector2 point = from + along * travelled + across * aside;
            if (const Artifact* house = HouseAt(Lifted(point, height))) return house;
        }
    }
    return nullptr;
}

} // namespace

Rect FootprintOf(const Artifact& house) {
    const Vector2 corner = Flat(Terrain::Util::TilePositionToClientPosition(house.WorldTile));
    const Vector2 opposite = Flat(Terrain::Util::TilePositionToClientPosition(house.WorldTile + house.Size));
    return Rect::FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
}

Artifact* HouseAt(Vector3 point, int floor) {
    const TileObject* tile =
        TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(TileOf(point)) : nullptr;
    Artifact* house = tile ? tile->GetArtifact() : nullptr;
    if (!house || !house->BuildCompleted()) return nullptr;
    if (floor > 0 && house->Stories.Value().value_or(1) <= floor) return nullptr;
    const auto* enterable = house->GetArtifactComponent<EnterableArtifact>();
    return enterable && enterable->HasWall() ? house : nullptr;
}

int FloorAt(Vector3 point, int floor) {
    return floor > 0 && HouseAt(point, floor) ? floor : 0;
}

std::vector<Flight> FlightsOf(const Artifact& house) {
    std::vector<Flight> flights;
    const std::vector<Ref<Artifact>>* interiors = house.GetInteriors();
    if (!interiors) return flights;
    std::vector<const Artifact*> seen;
    for (const Ref<Artifact>& inside : *interiors) {
        const Artifact* stairs = inside.Get();
        if (!stairs || std::ranges::count(seen, stairs) || !stairs->GetArtifactComponent<Stairs>()) continue;
        seen.push_back(stairs);
        const Rect footprint = FootprintOf(*stairs);
        const bool alongX = footprint.Width > footprint.Height;
        const Vector2 axis = alongX ? Vector2(1, 0) : Vector2(0, 1), across(axis.y, axis.x);
        const float reach = (alongX ? footprint.Width : footprint.Height) / 2 - FlightInset;
        const float width = (alongX ? footprint.Height : footprint.Width) / 2;
        Flight flight{.Floor = stairs->Floor().value_or(0), .Footprint = footprint};
        const auto floor = static_cast<std::uint8_t>(flight.Floor);
        // Its ramp rises towards its head: which end that is, the ramp itself tells.
        const auto rise = [&](Vector2 end) {
            return LocalMoveOperator::GetWorldHeight(Lifted(end, 0), floor, 0).value_or(Storey::BaseOf(floor));
        };
        Vector2 foot = footprint.Center() - axis * reach, head = footprint.Center() + axis * reach;
        if (rise(foot) > rise(head)) std::swap(foot, head);
        flight.Foot = foot;
        flight.Head = head;
        const Vector2 up = Normalized(head - foot);
        const Rect room = FootprintOf(house);
        flight.Below = StepOnPoint(foot, -up, 0, across, width, room, Storey::BaseOf(flight.Floor));
        flight.Above = StepOnPoint(head, up, HeadSideStepBack, across, width, room, Storey::BaseOf(flight.Floor + 1));
        flights.push_back(flight);
    }
    return flights;
}

std::optional<Flight> FlightOf(const Artifact& stairs) {
    const int floor = stairs.Floor().value_or(0);
    const Artifact* house = HouseAt(stairs.Center(), floor);
    if (!house) return std::nullopt;
    const Vector2 middle = FootprintOf(stairs).Center();
    for (const Flight& flight : FlightsOf(*house)) {
        if (flight.Floor == floor && glm::distance(flight.Footprint.Center(), middle) < 1) return flight;
    }
    return std::nullopt;
}

std::optional<std::pair<Vector3, int>> AcrossFlight(const Artifact& stairs, Vector3 feet, int floor) {
    const std::optional<Flight> flight = FlightOf(stairs);
    if (!flight || flight->Footprint.Contains(Flat(feet))) return std::nullopt;
    const Artifact* house = HouseAt(Lifted(flight->Footprint.Center(), 0), flight->Floor);
    if (HouseAt(feet, floor) != house) return std::nullopt;
    if (floor == flight->Floor && flight->Above)
        return std::pair(Lifted(*flight->Above, Storey::BaseOf(floor + 1)), floor + 1);
    if (floor == flight->Floor + 1 && flight->Below)
        return std::pair(Lifted(*flight->Below, Storey::BaseOf(floor - 1)), floor - 1);
    return std::nullopt;
}

Vector3 AlongFlight(Vector3 feet, int floor, Vector3 move) {
    // On the flight's footprint, from its storey up to its head at the storey above, one is on the way up or down
    // (over the opening there no one stands but at the head); a move that leans along the flight by less than this
    // share of it steps off its side, as at the foot.
    constexpr float LeastLean = 0.3f;
    const float stride = glm::length(Flat(move));
    const Artifact* house = stride > 0 ? HouseAt(feet, floor) : nullptr;
    if (!house) return move;
    const float height = Storey::BaseOf(floor) + feet.y;
    for (const Flight& flight : FlightsOf(*house)) {
        const bool onRamp = height >= Storey::BaseOf(flight.Floor) && height <= Storey::BaseOf(flight.Floor + 1) + 1;
        if (!onRamp || !flight.Footprint.Contains(Flat(feet))) continue;
        const Vector2 up = Normalized(flight.Head - flight.Foot);
        const float along = glm::dot(Flat(move), up);
        if (std::abs(along) < LeastLean * stride) return move;
        return Lifted(up * (along > 0 ? stride : -stride), move.y);
    }
    return move;
}

std::vector<Doorway> DoorwaysOf(const Artifact& house, float height) {
    std::vector<Doorway> found;
    const auto middle = [height](Point2 tile) {
        Vector3 point = Terrain::Util::TilePositionToClientPosition(tile, true);
        point.y = height;
        return point;
    };
    const auto within = [&house](Point2 tile) {
        const Point2 at = tile - house.WorldTile;
        return at.x >= 0 && at.y >= 0 && at.x < house.Size.x && at.y < house.Size.y;
    };
    for (int x = 0; x < house.Size.x; ++x) {
        for (int y = 0; y < house.Size.y; ++y) {
            const Point2 tile = house.WorldTile + Point2(x, y);
            for (const Point2 step : {Point2(1, 0), Point2(-1, 0), Point2(0, 1), Point2(0, -1)}) {
                if (within(tile + step)) continue;
                const Doorway doorway{middle(tile), middle(tile + step)};
                PhysicsHit hit;
                const auto sweep = Collisions::CreateCollisionParam(doorway.Inside, doorway.Outside - doorway.Inside);
                if (!Collisions::CheckCollision(sweep, false, hit)) found.push_back(doorway);
            }
        }
    }
    return found;
}

std::optional<Vector3> StepAside(Vector3 feet, Point2 low, Point2 size) {
    // Outside a house, a step aside goes no further than this many tiles past the footprint.
    constexpr int Reach = 2;
    const Point2 start = TileOf(feet);
    const Artifact* house = HouseAt(feet);
    const Point2 first = house ? house->WorldTile : low - Point2(Reach, Reach);
    const Point2 last = house ? house->WorldTile + house->Size : low + size + Point2(Reach, Reach);
    const auto within = [](Point2 tile, Point2 from, Point2 to) {
        return tile.x >= from.x && tile.y >= from.y && tile.x < to.x && tile.y < to.y;
    };
    if (!within(start, first, last)) return std::nullopt;
    const auto middle = [&feet](Point2 tile) {
        return WithY(Terrain::Util::TilePositionToClientPosition(tile, true), feet.y);
    };
    const Point2 extent = last - first;
    std::vector<bool> reached(std::size_t(extent.x) * std::size_t(extent.y));
    const auto seen = [&](Point2 tile) {
        const Point2 at = tile - first;
        return reached[std::size_t(at.y) * std::size_t(extent.x) + std::size_t(at.x)];
    };
    std::optional<Vector3> best;
    float nearest = std::numeric_limits<float>::max();
    std::vector<Point2> open{start};
    seen(start) = true;
    // Tile by tile out from the player's, over the footprint too, which is still free: a wall across a tile's edge or
    // something standing on the tile stops the sweep into it.
    for (std::size_t next = 0; next < open.size(); ++next) {
        const Point2 tile = open[next];
        const Vector3 from = tile == start ? feet : middle(tile);
        for (const Point2 step : {Point2(1, 0), Point2(-1, 0), Point2(0, 1), Point2(0, -1)}) {
            const Point2 to = tile + step;
            if (!within(to, first, last) || seen(to)) continue;
            if (!house && HouseAt(middle(to))) continue;
            PhysicsHit hit;
            if (Collisions::CheckCollision(Collisions::CreateCollisionParam(from, middle(to) - from), false, hit))
                continue;
            seen(to) = true;
            open.push_back(to);
            if (within(to, low, low + size)) continue;
            if (const float distance = glm::distance(Flat(feet), Flat(middle(to))); distance < nearest) {
                nearest = distance;
                best = middle(to);
            }
        }
    }
    return best;
}

std::vector<Vector2> Round(Vector2 from, Vector2 to, const Rect& box, const std::function<bool(Vector2)>& allowed) {
    if (!Grazes(from, to, box)) return {};
    const Rect out = Grown(box, Berth);
    const std::array<Vector2, 4> corners{out.Min(), Vector2(out.XMax(), out.Y), out.Max(), Vector2(out.X, out.YMax())};
    std::vector<Vector2> best;
    float shortest = std::numeric_limits<float>::max();
    const auto consider = [&](std::vector<Vector2> through) {
        if (Grazes(from, through.front(), box) || Grazes(through.back(), to, box)) return;
        if (allowed && !std::ranges::all_of(through, allowed)) return;
        if (const float length = LengthOf(from, through, to); length < shortest) {
            shortest = length;
            best = std::move(through);
        }
    };
    // Round one corner, two, or three where the near side is shut, as by a house that touches this one's corner.
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector2 &first = corners[index], &second = corners[(index + 1) % 4], &third = corners[(index + 2) % 4];
        consider({first});
        consider({first, second});
        consider({second, first});
        consider({first, second, third});
        consider({third, second, first});
    }
    return best;
}

namespace {

/// Between two points on one storey of a house, round the stairs that stand in the way there: their foot is too high
/// to cross from the side on the storey below, and over their head the storey above is open.
void WalkWithin(const Artifact& house, int floor, Vector2& at, Vector2 target, float height,
                std::vector<Vector3>& way) {
    const std::vector<Flight> flights = FlightsOf(house);
    const Rect room = Shrunk(FootprintOf(house), Clearance);
    const auto inRoom = [&room](Vector2 corner) { return room.Contains(corner); };
    for (int rounded = 0; rounded < 2; ++rounded) {
        const auto inTheWay = std::ranges::find_if(flights, [&](const Flight& flight) {
            return (flight.Floor == floor || flight.Floor + 1 == floor) &&
                   !Round(at, target, flight.Footprint, inRoom).empty();
        });
        if (inTheWay == flights.end()) return;
        for (const Vector2& corner : Round(at, target, inTheWay->Footprint, inRoom))
            way.push_back(Lifted(at = corner, height));
    }
}

/// Up or down the house's stairs from storey `floor` to storey `goal`, by the flight nearest each time; false where
/// none leads on, with `floor` and `at` where the way stops.
bool Climb(const Artifact& house, int& floor, int goal, Vector2& at, float height, std::vector<Vector3>& way) {
    const std::vector<Flight> flights = FlightsOf(house);
    while (floor != goal) {
        const bool down = floor > goal;
        const int foot = down ? floor - 1 : floor;
        const Flight* nearest = nullptr;
        for (const Flight& flight : flights) {
            if (flight.Floor != foot || !flight.Below || !flight.Above) continue;
            const Vector2 onto = down ? *flight.Above : *flight.Below;
            if (!nearest || glm::distance(at, onto) < glm::distance(at, down ? *nearest->Above : *nearest->Below))
                nearest = &flight;
        }
        if (!nearest) return false;
        const std::array<Vector2, 4> steps =
            down ? std::array{*nearest->Above, nearest->Head, nearest->Foot, *nearest->Below}
                 : std::array{*nearest->Below, nearest->Foot, nearest->Head, *nearest->Above};
        WalkWithin(house, floor, at, steps.front(), height, way);
        for (const Vector2& step : steps) way.push_back(Lifted(at = step, height));
        floor += down ? -1 : 1;
    }
    return true;
}

/// On the ground floor: out of the house that holds `from` by a doorway, round the houses between, and in by a
/// doorway of the house that holds `to`.
std::vector<Vector3> PlanOnGround(Vector3 from, Vector3 to) {
    const Artifact* start = HouseAt(from);
    const Artifact* end = HouseAt(to);
    const float height = from.y;
    std::vector<Vector3> way;
    Vector2 at = Flat(from);
    if (start && start == end) {
        WalkWithin(*start, 0, at, Flat(to), height, way);
        way.push_back(to);
        return way;
    }

    // Between two points outside, round the houses in the way, a few at most, by no corner that another house holds.
    const auto outside = [height](Vector2 corner) { return !HouseAt(Lifted(corner, height)); };
    const auto goRound = [&](Vector2 target) {
        for (int house = 0; house < 3; ++house) {
            const Artifact* inTheWay = FirstHouseOn(at, target, height);
            const std::vector<Vector2> corners =
                inTheWay ? Round(at, target, FootprintOf(*inTheWay), outside) : std::vector<Vector2>();
            if (corners.empty()) return;
            for (const Vector2& corner : corners) way.push_back(Lifted(at = corner, height));
        }
    };
    const auto pass = [&](Vector3 point) {
        way.push_back(point);
        at = Flat(point);
    };
    // The doorway that makes the shortest way from one point to another, round the house, on one side of it.
    const auto choose = [&outside](const std::vector<Doorway>& doorways, Vector2 from, Vector2 to,
                                   const Rect& footprint, bool leaving) {
        const Doorway* best = nullptr;
        float shortest = std::numeric_limits<float>::max();
        for (const Doorway& doorway : doorways) {
            const Vector2 out = Flat(doorway.Outside), in = Flat(doorway.Inside);
            const float length =
                leaving ? glm::distance(from, in) + LengthOf(out, Round(out, to, footprint, outside), to)
                        : LengthOf(from, Round(from, out, footprint, outside), out) + glm::distance(in, to);
            if (length < shortest) shortest = length, best = &doorway;
        }
        return best;
    };

    const std::vector<Doorway> exits = start ? DoorwaysOf(*start, height) : std::vector<Doorway>();
    const std::vector<Doorway> entries = end ? DoorwaysOf(*end, height) : std::vector<Doorway>();
    // Walled in, the walk goes as it would have.
    if ((start && exits.empty()) || (end && entries.empty())) return {to};

    // Already in line with the doorway, the walk goes straight through it.
    const auto isOpen = [&](Vector3 point) {
        PhysicsHit hit;
        const Vector3 here = Lifted(at, height);
        return !Collisions::CheckCollision(Collisions::CreateCollisionParam(here, WithY(point, height) - here), false,
                                           hit);
    };
    if (start) {
        const Vector2 aim = end ? FootprintOf(*end).Center() : Flat(to);
        const Doorway& exit = *choose(exits, at, aim, FootprintOf(*start), true);
        WalkWithin(*start, 0, at, Flat(exit.Inside), height, way);
        if (!isOpen(exit.Outside)) pass(exit.Inside);
        pass(exit.Outside);
    }
    if (end) {
        const Doorway& entry = *choose(entries, at, Flat(to), FootprintOf(*end), false);
        if (!isOpen(entry.Inside)) {
            goRound(Flat(entry.Outside));
            pass(entry.Outside);
        }
        pass(entry.Inside);
        WalkWithin(*end, 0, at, Flat(to), height, way);
    } else {
        goRound(Flat(to));
    }
    way.push_back(to);
    return way;
}

} // namespace

std::vector<Vector3> Plan(Vector3 from, Vector3 to, int fromFloor, int toFloor) {
    const Artifact* start = HouseAt(from, fromFloor);
    const Artifact* end = HouseAt(to, toFloor);
    if (!start) fromFloor = 0;
    if (!end) toFloor = 0;
    // From a storey of one house to the same storey of another that it runs on into, straight across.
    if (start && end && start != end && fromFloor > 0 && fromFloor == toFloor &&
        IsWalkway(Flat(from), Flat(to), fromFloor))
        return {to};
    const float height = from.y;
    std::vector<Vector3> way;
    Vector2 at = Flat(from);
    int floor = fromFloor;

    // Down the stairs of the house that it starts in, to the goal's storey in the same house or to the ground.
    if (start && !Climb(*start, floor, start == end ? toFloor : 0, at, height, way)) {
        // No stairs lead on: the walk ends on this storey, as near the goal as its walls let it.
        const Rect room = Shrunk(FootprintOf(*start), Clearance);
        const Vector2 nearest =
            start == end && floor == toFloor ? Flat(to) : glm::clamp(Flat(to), room.Min(), room.Max());
        WalkWithin(*start, floor, at, nearest, height, way);
        way.push_back(Lifted(nearest, height));
        return way;
    }
    if (start && start == end) {
        WalkWithin(*start, floor, at, Flat(to), height, way);
        way.push_back(to);
        return way;
    }

    // On the ground, to the goal, or to the foot of the stairs that lead up to its storey.
    const std::vector<Flight> flights = end && toFloor > 0 ? FlightsOf(*end) : std::vector<Flight>();
    const auto firstUp = std::ranges::find_if(
        flights, [](const Flight& flight) { return flight.Floor == 0 && flight.Below && flight.Above; });
    if (firstUp == flights.end()) {
        // Up where no stairs lead, the goal is taken on the ground floor below it.
        const std::vector<Vector3> ground = PlanOnGround(Lifted(at, height), to);
        way.insert(way.end(), ground.begin(), ground.end());
        return way;
    }
    const std::vector<Vector3> ground = PlanOnGround(Lifted(at, height), Lifted(*firstUp->Below, height));
    way.insert(way.end(), ground.begin(), ground.end());
    at = *firstUp->Below;
    floor = 0;
    if (!Climb(*end, floor, toFloor, at, height, way)) {
        way.push_back(Lifted(at, height));
        return way;
    }
    WalkWithin(*end, floor, at, Flat(to), height, way);
    way.push_back(to);
    return way;
}

} // namespace Tarvish::HouseRoute

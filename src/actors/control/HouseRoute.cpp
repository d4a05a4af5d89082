#include "actors/control/HouseRoute.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/modular/EnterableArtifact.h"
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

Artifact* HouseAt(Vector3 point) {
    const TileObject* tile =
        TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(TileOf(point)) : nullptr;
    Artifact* house = tile ? tile->GetArtifact() : nullptr;
    if (!house || !house->BuildCompleted()) return nullptr;
    const auto* enterable = house->GetArtifactComponent<EnterableArtifact>();
    return enterable && enterable->HasWall() ? house : nullptr;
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

std::vector<Vector2> Round(Vector2 from, Vector2 to, const Rect& box) {
    if (!Grazes(from, to, box)) return {};
    const Rect out = Grown(box, Berth);
    const std::array<Vector2, 4> corners{out.Min(), Vector2(out.XMax(), out.Y), out.Max(), Vector2(out.X, out.YMax())};
    std::vector<Vector2> best;
    float shortest = std::numeric_limits<float>::max();
    const auto consider = [&](std::vector<Vector2> through) {
        if (Grazes(from, through.front(), box) || Grazes(through.back(), to, box)) return;
        if (const float length = LengthOf(from, through, to); length < shortest) {
            shortest = length;
            best = std::move(through);
        }
    };
    for (std::size_t index = 0; index < corners.size(); ++index) {
        consider({corners[index]});
        consider({corners[index], corners[(index + 1) % 4]});
        consider({corners[(index + 1) % 4], corners[index]});
    }
    return best;
}

std::vector<Vector3> Plan(Vector3 from, Vector3 to) {
    const Artifact* start = HouseAt(from);
    const Artifact* end = HouseAt(to);
    if (start && start == end) return {to};

    const float height = from.y;
    std::vector<Vector3> way;
    Vector2 at = Flat(from);
    // Between two points outside, round the houses in the way, a few at most.
    const auto goRound = [&](Vector2 target) {
        for (int house = 0; house < 3; ++house) {
            const Artifact* inTheWay = FirstHouseOn(at, target, height);
            const std::vector<Vector2> corners =
                inTheWay ? Round(at, target, FootprintOf(*inTheWay)) : std::vector<Vector2>();
            if (corners.empty()) return;
            for (const Vector2& corner : corners) way.push_back(Lifted(at = corner, height));
        }
    };
    const auto pass = [&](Vector3 point) {
        way.push_back(point);
        at = Flat(point);
    };
    // The doorway that makes the shortest way from one point to another, round the house, on one side of it.
    const auto choose = [](const std::vector<Doorway>& doorways, Vector2 from, Vector2 to, const Rect& footprint,
                           bool leaving) {
        const Doorway* best = nullptr;
        float shortest = std::numeric_limits<float>::max();
        for (const Doorway& doorway : doorways) {
            const Vector2 outside = Flat(doorway.Outside), inside = Flat(doorway.Inside);
            const float length =
                leaving ? glm::distance(from, inside) + LengthOf(outside, Round(outside, to, footprint), to)
                        : LengthOf(from, Round(from, outside, footprint), outside) + glm::distance(inside, to);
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
    } else {
        goRound(Flat(to));
    }
    way.push_back(to);
    return way;
}

} // namespace Tarvish::HouseRoute

// One tile of road, and how it joins its neighbours.
#pragma once

#include "core/maths/Point2.h"

#include <optional>

namespace Tarvish {

class RoadGrid;

struct RoadTile {
    /// Opposite directions are two apart.
    static constexpr std::array<Point2, 4> Directions = {Point2::right, Point2::up, Point2::left, Point2::down};

    RoadGrid* Grid = nullptr;
    Point2 WorldTile;
    /// The kind of road.
    std::string Sprite;
    /// Where its strips meet, in world tiles.
    Vector2 Pivot;
    int LinkCount = 0;

    /// Null where there is no road, or no loaded chunk.
    RoadTile* Neighbour(size_t direction) const;
    /// By direction, the unit tangent of each link at the pivot. Each leans away from the others, which rounds corners.
    const std::array<Vector2, 4>& Vectors();
    /// After its links have changed. `jitter` runs from 0 to 1.
    void UpdatePivot(float jitter);
    /// Forgets the tangents, and has the grid redrawn.
    void SetDirty();

private:
    std::optional<std::array<Vector2, 4>> _vectors;
};

} // namespace Tarvish

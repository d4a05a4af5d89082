// The 17 by 17 tile corners of a chunk, at which its water is given. They are numbered row by row.
#pragma once

#include "core/maths/Point2.h"

namespace Tarvish::CornerGrid {

constexpr int Tiles = 16;
constexpr int Side = Tiles + 1;
constexpr int Count = Side * Side;

constexpr int Index(Point2 corner) {
    return corner.x + corner.y * Side;
}

/// Blends `valueAt(index)` of the four corners around a position, given in tiles from 0 to 16.
template <class ValueAt>
auto Interpolate(Vector2 position, ValueAt valueAt) {
    const Point2 tile(glm::clamp(position, 0.0f, float(Tiles - 1)));
    const Vector2 within = position - tile.ToVector2();
    const int first = Index(tile);
    return glm::mix(glm::mix(valueAt(first), valueAt(first + 1), within.x),
                    glm::mix(valueAt(first + Side), valueAt(first + Side + 1), within.x), within.y);
}

} // namespace Tarvish::CornerGrid

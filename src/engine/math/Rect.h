// An upright rectangle, given by its lowest corner and its size.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

// Stores a corner and a size, and derives the far edges from them. FromCorners does not sort its
// corners, so swapped ones give a negative size.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    // The far edges are outside, so a point on the border of two adjoining rectangles belongs to
    // just one.
    bool Contains(Vector2 point) const { return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax(); }
    bool Overlaps(const Rect& other) const {
        // Rectangles that merely share an edge do not overlap.
        return other.X < XMax() && X < other.XMax() && other.Y < YMax() && Y < other.YMax();
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Tarvish

// The part of the screen that the panels along its edges leave free, as a polygon and as a rounded border.
#pragma once

#include "core/maths/Curves.h"
#include "engine/math/Rect.h"

#include <array>
#include <span>
#include <vector>

namespace Tarvish {

/// All positions are measured from the screen's centre.
class ScreenArea {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector2, 4>;

    ScreenArea() = default;
    ScreenArea(Rect screen, std::span<const Corners> masks);

    /// Counter-clockwise.
    const std::vector<Vector2>& Points() const { return _points; }
    /// Where the border lies in a direction, in degrees counter-clockwise from the right; zero without a polygon.
    Vector2 Border(float angle) const;

private:
    /// Rounds one corner, from the middle of the edge before it to the middle of the edge after it.
    struct Arc {
        float FromAngle;
        float Span;
        Maths::BezierCurve4 Curve;
    };

    void RoundCorners();

    std::vector<Vector2> _points;
    std::vector<Arc> _arcs;
};

} // namespace Tarvish

// The corner at the end of something long that stands in the way, such as the stools before a counter with the
// counter behind them: a walk from past its end to a point behind its front would run into its end, and slide along
// that end into whatever stands behind it; it goes first round the corner, to stand before the front, and on from
// there. The node stands on the floor at the corner, its local x the way on past the end, its local z the way in from
// the front.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Tarvish {

class ObstacleCorner : public Component {
    COMPONENT(ObstacleCorner, Component)
public:
    /// The way given with a point round each corner put in before the point of the way that would otherwise run into
    /// its obstacle's end: into the leg from `from` to the way's first point, or into a leg between two of its points.
    static std::vector<Vector3> Plan(Vector3 from, std::vector<Vector3> way);

    /// Where a body stands clear of the corner, before the front and past the end.
    Vector3 RoundPoint() const;

private:
    /// The point to pass where the straight way from `from` to `to` would run into the obstacle's end, or where it
    /// starts against that end; none where it passes before the front, or does not lead behind it at all.
    std::optional<Vector3> Detour(Vector3 from, Vector3 to) const;

    /// How far the obstacle reaches along its front from the corner, and in from its front.
    float _length = 800;
    float _depth = 150;
};

} // namespace Tarvish

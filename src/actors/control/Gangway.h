// A doorway through a wall that stands across the way, such as the gangway between two cars of a train: a walk to a
// point on its other side goes through it, rather than straight on into the wall beside it. The node stands on the
// floor in the middle of the doorway, its local x the way through.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

class Gangway : public Component {
    COMPONENT(Gangway, Component)
public:
    /// The points that a walk from `from` to `to` passes in turn, the place nearest `to` that a body stands on last:
    /// in the doorway before and after each gangway whose wall it would otherwise run into, in the order that it meets
    /// them.
    static std::vector<Vector3> Plan(Vector3 from, Vector3 to);

private:
    /// Where a body stands that is sent to the point: beside the wall, on the point's side of it, where the point is
    /// too near the wall beside the doorway for a body to stand on.
    Vector3 StandingAt(Vector3 point) const;
    /// The way through the doorway and the way across it, on the floor.
    std::pair<Vector3, Vector3> Axes() const;
    /// Where along the straight way from `from` to `to` (0 at `from`, 1 at `to`) it meets this wall beside the
    /// doorway, and the points in line with the doorway on either side that it takes instead; none where it passes
    /// through the doorway, beside the wall or not across it at all.
    std::optional<std::pair<float, std::vector<Vector3>>> Detour(Vector3 from, Vector3 to) const;

    /// The width of the way through, from side to side.
    float _opening = 100;
    /// How deep the doorway is, from the face of the wall on one side to that on the other.
    float _depth = 60;
    /// The width of the wall, beyond which a walk passes it by.
    float _span = 360;
};

} // namespace Tarvish

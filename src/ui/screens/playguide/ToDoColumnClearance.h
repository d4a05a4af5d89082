// Keeps a part of the phone's HUD clear of the to-do column at the screen's right edge: the part stands where its
// template put it while the column is away, and as far left of that as the column is wide while it stands in place,
// following every step of its slide.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Tarvish {

class Component;
class Node;

class ToDoColumnClearance {
public:
    /// Follows the column from now on, if the HUD has one; it reports its width ratio at once. The part's local
    /// position as the column first reports is where it rests, until `Forget`.
    void Follow(Component& owner, Node& part);
    /// The screen has changed its size: the resting place is read again at the column's next report.
    void Forget() { _rest.reset(); }
    /// 1 with the column away, 0 with it in place.
    void Place(float widthRatio);

private:
    Ref<Node> _part;
    std::optional<Vector3> _rest;
};

} // namespace Tarvish

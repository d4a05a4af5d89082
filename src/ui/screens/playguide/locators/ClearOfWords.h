// Where the guide's hand rests beside a control so that it leaves the words around it to be read.
#pragma once

#include "ui/toolkit/widgets/Box2.h"

#include <optional>

namespace Tarvish {

class Node;

namespace UI::PlayGuide::ClickTarget {

/// The hand's tip, from the middle of the control it points at, its turn in degrees, and its size.
struct Aim {
    Vector2 Offset{};
    float Rotate = 0;
    /// Where every side of the control is crowded, a smaller hand still finds a gap with its tip at the edge.
    float Scale = 1;

    bool operator==(const Aim&) const = default;
};

/// The first of the places beside `target` where the hand covers no word and no other control that shows (but those
/// under `skip`, the hand's own), and stays inside
/// `bounds`: `first` if given (where the phase would put it); at the end of the control's own word, pointing back at
/// it; under the control, pointing up; at its right edge; over it, pointing down; at its left edge; then those sides
/// nearer the corners. Where the full-sized hand covers something at each, the same places with a smaller hand; where
/// even the smallest covers something, the place and size that cover the least.
/// `hand` is the box the hand's body covers around its tip while it points up, unturned; it and `bounds` are in the
/// coordinates of `space`, where the hand is placed.
Aim AimClearOfWords(Node& target, const Box2& hand, Node& space, const Box2& bounds, const Node* skip,
                    std::optional<Aim> first = std::nullopt);

} // namespace UI::PlayGuide::ClickTarget

} // namespace Tarvish

// Where the guide's hand rests beside a control so that it leaves the words around it to be read.
#pragma once

#include "ui/toolkit/widgets/Box2.h"

namespace Tarvish {

class Node;

namespace UI::PlayGuide::ClickTarget {

/// The hand's tip, from the middle of the control it points at, and its turn in degrees.
struct Aim {
    Vector2 Offset{};
    float Rotate = 0;

    bool operator==(const Aim&) const = default;
};

/// The first of the places beside `target` where the hand covers no word and no other control that shows (but those
/// under `skip`, the hand's own), and stays inside
/// `bounds`: at the end of the control's own word, pointing back at it; under the control, pointing up; at its right
/// edge; over it, pointing down; at its left edge; then those sides nearer the corners. Where each covers some word,
/// the one that covers the least.
/// `hand` is the box the hand's body covers around its tip while it points up, unturned; it and `bounds` are in the
/// coordinates of `space`, where the hand is placed.
Aim AimClearOfWords(Node& target, const Box2& hand, Node& space, const Box2& bounds, const Node* skip);

} // namespace UI::PlayGuide::ClickTarget

} // namespace Tarvish

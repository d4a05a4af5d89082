// Conversions between the spaces of interface nodes, cameras and the screen.
#pragma once

#include "ui/toolkit/widgets/Box2.h"

namespace Tarvish {

class Camera;
class Node;

namespace NodeSpace {

/// From the node's space to its parent's.
Matrix4 LocalMatrix(const Node& node);

/// From one node's space to another's (null is the world). Where `to`, or its parent, lies above `from`, the result
/// depends on nothing higher up, so it stays exactly the same while a list scrolls or a popup scales.
Matrix4 Between(const Node& from, const Node* to);

/// What the camera sees, in that node's space.
Box2 ViewBox(const Camera& camera, const Node* space);

/// Where `target` appears, through whichever camera draws it, in the space of `viewer`'s parent.
Vector2 AsSeenFrom(const Node& target, const Node& viewer);

/// The point of the node's plane under a screen pixel, in the node's own space; (0, 0) when no camera draws it.
Vector2 FromScreen(const Node& node, Vector2 screenPosition);
Vector2 ToScreen(const Node& node, Vector2 localPosition);

/// Whether the first comes before the second in a depth-first walk of the scene.
bool Precedes(const Node& first, const Node& second);

} // namespace NodeSpace

} // namespace Tarvish

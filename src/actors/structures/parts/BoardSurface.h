// The flat surfaces of a structure's model that show a picture: a board's text and drawing, an estate marker's emblem.
#pragma once

namespace Tarvish {

class MeshRenderer;
class Node;

namespace BoardSurface {

/// A hidden quad of one unit on the first descendant of that name, which the model's template places and sizes, with
/// a transparent material of its own; null when the model has no such child.
MeshRenderer* Make(Node& root, const char* name);

} // namespace BoardSurface
} // namespace Tarvish

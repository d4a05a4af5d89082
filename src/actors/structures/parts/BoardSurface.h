// The flat surfaces of a structure's model that show a picture: a board's text and drawing, an estate marker's emblem.
#pragma once

namespace Tarvish {

class MeshRenderer;
class Node;

namespace BoardSurface {

/// A hidden quad of one unit on the first descendant of that name, which the model's template places and sizes, with
/// a transparent material of its own; null when the model has no such child.
MeshRenderer* Make(Node& root, const char* name);

/// Puts the surface on whichever of its board's two faces the camera sees: a board that its owner turned away shows its
/// words and drawing on the face towards the player, not on the far one.
void FaceTheCamera(MeshRenderer& surface);

} // namespace BoardSurface
} // namespace Tarvish

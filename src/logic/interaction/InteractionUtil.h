// Finds the object that a touch or the mouse pointer means among everything on the pointer's ray.
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

#include <functional>

namespace Tarvish {

class Node;

namespace InteractionUtil {

/// Of the interaction targets on the ray that stand on the local player's floor within reach, the one drawn in front:
/// hit nearest along the ray, and of those hit as near, the one whose interaction point lies nearest to `currentPos`
/// (screen pixels) on screen. `selectedObject` is never returned: `isPrev` tells whether the ray met it, so that a
/// second tap passes over to what lies behind.
Node* PickingObject(const Node* selectedObject, const Ray& ray, Vector2 currentPos, bool& isPrev,
                    const std::function<bool(const Node*)>& filterFunc = {});

/// A hit object as a target, by its layer; null for other layers.
Node* GetInteractionObject(Node* object);

} // namespace InteractionUtil
} // namespace Tarvish

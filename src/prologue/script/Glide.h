// Timed moves of a scene object for the prologue's scripted steps: a slide to a place, eased in and out or out only,
// in game time. Stopping the routine leaves the object where it has got to.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Routine.h"

namespace Tarvish {

class Node;

namespace Glide {

enum class Ease { Linear, InOut, Out };

float Apply(Ease ease, float ratio);
/// Moves in world space.
Routine To(Ref<Node> node, Vector3 destination, float seconds, Ease ease);
/// Moves in the parent's space.
Routine LocalTo(Ref<Node> node, Vector3 destination, float seconds, Ease ease);
/// Turns in the parent's space.
Routine TurnLocalTo(Ref<Node> node, Quaternion destination, float seconds, Ease ease);

} // namespace Glide
} // namespace Tarvish

/*
 * Builds each timed move from one shared routine, Over, which differs only in the function that
 * places the node. To, LocalTo and TurnLocalTo are plain functions that read the starting pose
 * when called, and then return the routine.
 */
#include "prologue/script/Glide.h"

#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Tarvish::Glide {
namespace {

/// Runs `place` with the eased ratio each frame until the time is up, then with 1.
template <class Place>
Routine Over(Ref<Node> node, float seconds, Ease ease, Place place) {
    const double start = Time::Now();
    // Tested on each pass, so the move ends quietly if the node is destroyed.
    while (node) {
        // A time of 0 or less gives 1 at once, without dividing; the clamp makes the last step
        // exactly 1 even after a long frame.
        const float ratio = seconds > 0 ? std::clamp(static_cast<float>(Time::Now() - start) / seconds, 0.f, 1.f) : 1;
        place(*node, Apply(ease, ratio));
        if (ratio >= 1) co_return;
        co_await NextFrame();
    }
}

} // namespace

// At a ratio of 0.25, InOut gives about 0.16, Out about 0.44 and Linear 0.25.
float Apply(Ease ease, float ratio) {
    switch (ease) {
    case Ease::InOut: return ratio * ratio * (3 - 2 * ratio);
    case Ease::Out: return 1 - (1 - ratio) * (1 - ratio);
    case Ease::Linear: break;
    }
    return ratio;
}

Routine To(Ref<Node> node, Vector3 destination, float seconds, Ease ease) {
    // The fallback for a null node is never used to place anything, as Over then ends at once.
    const Vector3 from = node ? node->Position() : destination;
    return Over(node, seconds, ease,
                [from, destination](Node& moved, float t) { moved.SetPosition(Lerp(from, destination, t)); });
}

Routine LocalTo(Ref<Node> node, Vector3 destination, float seconds, Ease ease) {
    const Vector3 from = node ? node->LocalPosition() : destination;
    return Over(node, seconds, ease,
                [from, destination](Node& moved, float t) { moved.SetLocalPosition(Lerp(from, destination, t)); });
}

Routine TurnLocalTo(Ref<Node> node, Quaternion destination, float seconds, Ease ease) {
    const Quaternion from = node ? node->LocalRotation() : destination;
    return Over(node, seconds, ease, [from, destination](Node& turned, float t) {
        turned.SetLocalRotation(glm::slerp(from, destination, t));
    });
}

} // namespace Tarvish::Glide

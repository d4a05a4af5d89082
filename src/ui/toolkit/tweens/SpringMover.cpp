#include "ui/toolkit/tweens/SpringMover.h"

#include "engine/base/Time.h"
#include "ui/toolkit/ToolkitMath.h"

namespace Tarvish {

DEFINE_COMPONENT(SpringMover, Target, Strength);

SpringMover* SpringMover::Begin(Node* node, Vector3 target, float strength) {
    auto* spring = node->GetOrAdd<SpringMover>();
    spring->Aim(target, strength);
    return spring;
}

void SpringMover::Aim(Vector3 target, float strength) {
    Target = target;
    Strength = strength;
    OnFinished = {};
    SetEnabled(true);
}

void SpringMover::OnUpdate() {
    constexpr float CloseEnough = 0.1f;
    const Vector3 position = GetNode()->LocalPosition();
    const float factor = ToolkitMath::SpringFactor(Strength, Time::RealDelta());
    const Vector3 next = position + (Target - position) * factor;
    // Far from the origin a float cannot take the last small steps.
    const bool arrived = glm::distance(next, Target) < CloseEnough || (factor > 0 && next == position);
    MoveTo(arrived ? Target : next);
    if (!arrived) return;
    SetEnabled(false);
    std::exchange(OnFinished, {})();
}

} // namespace Tarvish

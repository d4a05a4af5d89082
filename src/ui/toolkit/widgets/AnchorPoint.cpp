/*
 * Sets up one anchor and tells whether it has something to hold on to. The setters all end in the
 * two-number Set, which rounds the offset to a whole number.
 */
#include "ui/toolkit/widgets/AnchorPoint.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/events/EventCamera.h"

#include <cmath>

namespace Tarvish {

bool AnchorPoint::HasTarget() const {
    if (TargetType == AnchorTargetType::Screen) return EventCamera::MainCamera() != nullptr;
    return TargetType == AnchorTargetType::Parent || Target;
}

void AnchorPoint::Set(float relative, float absolute) {
    Relative = relative;
    Absolute = ToolkitMath::RoundHalfUp(absolute);
}

// Replaces the whole anchor, so an earlier pin or screen target is gone.
void AnchorPoint::Set(Node* target, float relative, float absolute) {
    *this = {.Target = target};
    Set(relative, absolute);
}

void AnchorPoint::SetScreen(float relative, float absolute) {
    TargetType = AnchorTargetType::Screen;
    Pin.reset();
    Set(relative, absolute);
}

void AnchorPoint::SetToNearest(float fromLeft, float fromCenter, float fromRight) {
    const float left = std::abs(fromLeft);
    const float center = std::abs(fromCenter);
    const float right = std::abs(fromRight);
    // Sizes are compared but signs kept: offsets of -4, 10 and 20 give Set(0, -4).
    if (left < center && left < right)
        Set(0, fromLeft);
    else if (center < left && center < right)
        Set(0.5f, fromCenter);
    else
        Set(1, fromRight);
}

} // namespace Tarvish

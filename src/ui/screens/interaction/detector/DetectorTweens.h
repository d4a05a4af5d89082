// The detector's tweens run as single plays that restart from their first state, and stop back at it.
#pragma once

#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish::DetectorTweens {

inline void PlayFromBeginning(Tween* tween) {
    if (!tween) return;
    tween->PlayForward();
    tween->ResetToBeginning();
}

inline void StopAtBeginning(Tween* tween) {
    if (!tween) return;
    if (!tween->IsForward()) tween->PlayForward();
    tween->ResetToBeginning();
    tween->SetEnabled(false);
}

} // namespace Tarvish::DetectorTweens

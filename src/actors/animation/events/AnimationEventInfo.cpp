/*
 * Compares events in two steps: CompareTo orders them by a short key, and equality wants that key
 * to match and the flags and numeric parameters as well.
 */
#include "actors/animation/events/AnimationEventInfo.h"

#include <tuple>

namespace Tarvish {

bool AnimationEventInfo::operator==(const AnimationEventInfo& other) const {
    const auto compared = [](const AnimationEventInfo& event) {
        return std::tie(event.isOnce, event.isFinally, event.removeEnded, event.paramVector, event.paramVector2,
                        event.paramFloat, event.paramInt, event.paramInt2, event.paramBool, event.paramBool2,
                        event.shared);
    };
    return CompareTo(other) == 0 && compared(*this) == compared(other);
}

std::strong_ordering AnimationEventInfo::CompareTo(const AnimationEventInfo& other) const {
    const auto key = [](const AnimationEventInfo& event) {
        // Frame leads, so frame 5 sorts before frame 12 whatever their commands. Events can tie
        // here and still be unequal.
        return std::tie(event.frame, event.animEventCmd, event.paramStr, event.paramStr2, event.gameObjectPath,
                        event.enumID);
    };
    return key(*this) <=> key(other);
}

} // namespace Tarvish

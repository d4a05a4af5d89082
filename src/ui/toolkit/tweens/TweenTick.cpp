/*
 * Starts a tween whose callback must be in place before FinishIfInstant, as a step calls it
 * unchecked.
 */
#include "ui/toolkit/tweens/TweenTick.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenTick);

TweenTick* TweenTick::Begin(Node* node, float duration, TickCallback callback) {
    auto* tween = Tween::Begin<TweenTick>(node, duration);
    tween->_callback = std::move(callback);
    tween->FinishIfInstant();
    return tween;
}

} // namespace Tarvish

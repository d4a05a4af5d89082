/*
 * Stores each blended number before handing it on, so the callback can already read it through
 * GetValue.
 */
#include "ui/toolkit/tweens/TweenFloat.h"

#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenFloat, From, To);

void TweenFloat::OnTween(float factor, bool isFinished) {
    _value = Lerp(From, To, factor);
    _callback(_value, isFinished);
}

} // namespace Tarvish

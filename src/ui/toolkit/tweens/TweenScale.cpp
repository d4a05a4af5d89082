/*
 * Reads and writes the node's own local scale, so no widget is needed.
 */
#include "ui/toolkit/tweens/TweenScale.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenScale, From, To);

Vector3 TweenScale::GetValue() const {
    return GetNode()->LocalScale();
}

void TweenScale::SetValue(const Vector3& value) {
    GetNode()->SetLocalScale(value);
}

} // namespace Tarvish

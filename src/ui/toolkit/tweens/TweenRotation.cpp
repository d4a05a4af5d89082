/*
 * Angles are blended as plain numbers before they become a rotation; reading converts back, so
 * whole turns are lost there.
 */
#include "ui/toolkit/tweens/TweenRotation.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenRotation, From, To);

Vector3 TweenRotation::GetValue() const {
    return ToEuler(GetNode()->LocalRotation());
}

void TweenRotation::SetValue(const Vector3& value) {
    GetNode()->SetLocalRotation(FromEuler(value));
}

} // namespace Tarvish

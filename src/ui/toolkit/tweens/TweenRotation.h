// Turns the node from one set of Euler angles to another, so it can go round more than once.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenRotation : public ValueTween<TweenRotation, Vector3> {
    COMPONENT(TweenRotation, Tween)

public:
    Vector3 GetValue() const override;
    void SetValue(const Vector3& value) override;
};

} // namespace Tarvish

// Moves the node from one local position to another.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenPosition : public ValueTween<TweenPosition, Vector3> {
    COMPONENT(TweenPosition, Tween)

public:
    Vector3 GetValue() const override;
    void SetValue(const Vector3& value) override;
};

} // namespace Tarvish

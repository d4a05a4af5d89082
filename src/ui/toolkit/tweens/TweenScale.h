// Scales the node.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenScale : public ValueTween<TweenScale, Vector3> {
    COMPONENT(TweenScale, Tween)

public:
    // Without these both ends would be zero vectors, and an unconfigured tween would shrink the
    // node to nothing.
    TweenScale() : ValueTween(Vector3(1), Vector3(1)) {}

    Vector3 GetValue() const override;
    void SetValue(const Vector3& value) override;
};

} // namespace Tarvish

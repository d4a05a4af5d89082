// Fades the node's widget or panel.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenAlpha : public ValueTween<TweenAlpha, float> {
    COMPONENT(TweenAlpha, Tween)

public:
    TweenAlpha() : ValueTween(1, 1) {}

    float GetValue() const override;
    void SetValue(const float& value) override;
};

} // namespace Tarvish

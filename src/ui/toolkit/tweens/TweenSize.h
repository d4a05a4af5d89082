// Changes the width and height of the node's widget.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenSize : public ValueTween<TweenSize, Vector2> {
    COMPONENT(TweenSize, Tween)

public:
    TweenSize() : ValueTween(Vector2(100), Vector2(100)) {}

    Vector2 GetValue() const override;
    void SetValue(const Vector2& value) override;
};

} // namespace Tarvish

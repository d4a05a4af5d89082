// Changes the colour of the node's widget.
#pragma once

#include "engine/math/Color.h"
#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenColor : public ValueTween<TweenColor, Color> {
    COMPONENT(TweenColor, Tween)

public:
    TweenColor() : ValueTween(Colors::White, Colors::White) {}

    Color GetValue() const override;
    void SetValue(const Color& value) override;
};

} // namespace Tarvish

// Sizes the node's widget as a factor of a target size: unlike scaling, that leaves its borders and text alone.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class UIWidget;

class TweenWidgetScale : public ValueTween<TweenWidgetScale, Vector2> {
    COMPONENT(TweenWidgetScale, Tween)

public:
    Vector2 CachedTargetSize{100, 100};

    TweenWidgetScale() : ValueTween(Vector2(0.94f), Vector2(1)) {}

    /// From the size that the widget has now to that one.
    static TweenWidgetScale* Begin(UIWidget* widget, float duration, Vector2 targetSize);

    Vector2 GetValue() const override;
    void SetValue(const Vector2& value) override;
};

} // namespace Tarvish

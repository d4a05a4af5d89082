/*
 * Converts between the widget's size and a factor of CachedTargetSize, neither side of which may
 * be zero.
 */
#include "ui/toolkit/tweens/TweenWidgetScale.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenWidgetScale, From, To, CachedTargetSize);

TweenWidgetScale* TweenWidgetScale::Begin(UIWidget* widget, float duration, Vector2 targetSize) {
    // Begun once just to reach the component's CachedTargetSize; the second Begin sets the ends. A
    // target of 150 over a cached 100 gives a To of 1.5.
    const auto* tween = Tween::Begin<TweenWidgetScale>(widget->GetNode(), duration);
    return ValueTween::Begin(widget->GetNode(), duration, targetSize / tween->CachedTargetSize);
}

Vector2 TweenWidgetScale::GetValue() const {
    const UIWidget* widget = GetNode()->Get<UIWidget>();
    return widget ? widget->LocalSize() / CachedTargetSize : Vector2(1);
}

void TweenWidgetScale::SetValue(const Vector2& value) {
    const Vector2 size = value * CachedTargetSize;
    if (UIWidget* widget = GetNode()->Get<UIWidget>()) widget->SetDimensions(RoundToInt(size.x), RoundToInt(size.y));
}

} // namespace Tarvish

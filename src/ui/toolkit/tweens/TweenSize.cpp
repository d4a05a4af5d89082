/*
 * Reads and writes the size of the node's widget in whole units. Without a widget the size reads
 * as zero and writes are dropped.
 */
#include "ui/toolkit/tweens/TweenSize.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenSize, From, To);

Vector2 TweenSize::GetValue() const {
    const UIWidget* widget = GetNode()->Get<UIWidget>();
    return widget ? widget->LocalSize() : Vector2();
}

void TweenSize::SetValue(const Vector2& value) {
    UIWidget* widget = GetNode()->Get<UIWidget>();
    if (!widget) return;
    widget->SetWidth(RoundToInt(value.x));
    widget->SetHeight(RoundToInt(value.y));
}

} // namespace Tarvish

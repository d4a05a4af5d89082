/*
 * Reads and writes the colour through the widget on the tween's node. Without a widget it reads
 * white and drops writes.
 */
#include "ui/toolkit/tweens/TweenColor.h"

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenColor, From, To);

Color TweenColor::GetValue() const {
    const UIWidget* widget = GetNode()->Get<UIWidget>();
    return widget ? widget->GetColor() : Colors::White;
}

void TweenColor::SetValue(const Color& value) {
    if (UIWidget* widget = GetNode()->Get<UIWidget>()) widget->SetColor(value);
}

} // namespace Tarvish

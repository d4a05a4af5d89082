/*
 * Lays markers and separators out in a row and shifts the whole row against the scroll offset of
 * the target list. UpdateLayout works out the start position and the ratio of movement, and
 * OnUpdate applies them each frame. A _unitWidth of 0 means there is nothing to slide.
 */
#include "ui/framework/controls/scrolling/CenterFixedScrollBar.h"

#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"

namespace Tarvish {

DEFINE_COMPONENT(CenterFixedScrollBar, Nodes, _separator, _frontSeparator, _rearSeparator, _targetScrollView);

namespace {

float WidthOf(const UIWidget* widget) {
    return widget ? widget->GetWidth() : 0;
}

} // namespace

std::vector<UIWidget*> CenterFixedScrollBar::MakeStrip() {
    _separators.BaseObject = _separator;
    _separators.UseBase = true;
    // One separator fewer than markers, as they stand only between neighbours.
    if (_separator) _separators.Set(Nodes.Count() - 1);

    std::vector<UIWidget*> strip{_frontSeparator};
    for (int index = 0; index < Nodes.Count(); ++index) {
        if (_separator && index > 0) strip.push_back(_separators[index - 1]);
        strip.push_back(Nodes[index]->Get<UIWidget>());
    }
    strip.push_back(_rearSeparator);
    return strip;
}

void CenterFixedScrollBar::UpdateLayout() {
    // Cleared first, so that an early return also stops OnUpdate.
    _unitWidth = 0;
    const float pageWidth = _targetScrollView->BaseNodeSize().x;
    if (Nodes.Count() < 2 || pageWidth <= 0) return;

    const float markerWidth = WidthOf(Nodes.BaseObject->Get<UIWidget>());
    // With a marker of 20, a separator of 10 and a page of 600 this is 0.05: scrolling 600 shifts
    // the strip by 30, one marker on.
    _unitWidth = (WidthOf(_separator) + markerWidth) / pageWidth;
    _padding = (WidthOf(GetNode()->Parent()->Get<UIWidget>()) - markerWidth) / 2 - WidthOf(_frontSeparator);

    UIWidget& widget = *GetNode()->Get<UIWidget>();
    widget.SetWidth(static_cast<int>(UIUtility::WidgetsReposition(MakeStrip(), widget, {1, 0})));
}

void CenterFixedScrollBar::OnUpdate() {
    if (_unitWidth > 0) GetNode()->SetLocalPosition({_padding - _targetScrollView->CurrentOffset() * _unitWidth, 0, 0});
}

} // namespace Tarvish

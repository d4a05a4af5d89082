/*
 * Sends presses to both scroll views, and drags to the one that matches the first movement.
 */
#include "ui/framework/controls/scrolling/UICrossDragScrollView.h"

#include "ui/toolkit/scrolling/UIScrollView.h"

namespace Tarvish {

DEFINE_COMPONENT(UICrossDragScrollView, _hScrollView, _vScrollView);

void UICrossDragScrollView::OnPress(bool pressed) {
    if (_hScrollView) _hScrollView->Press(pressed);
    if (_vScrollView) _vScrollView->Press(pressed);
    _movableH = pressed && _hScrollView;
    _movableV = pressed && _vScrollView;
}

void UICrossDragScrollView::OnDrag(Vector2 delta) {
    // The first drag clears one flag until the next press; a tie such as (3, 3) goes to the
    // vertical view.
    if (_movableH && _movableV) (std::abs(delta.x) > std::abs(delta.y) ? _movableV : _movableH) = false;
    if (_movableH) _hScrollView->Drag();
    if (_movableV) _vScrollView->Drag();
}

} // namespace Tarvish

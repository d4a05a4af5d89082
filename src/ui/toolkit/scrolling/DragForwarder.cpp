/*
 * Hands presses, drags and wheel turns to ScrollView, but only while this component is enabled and
 * a view is set.
 */
#include "ui/toolkit/scrolling/DragForwarder.h"

#include "ui/toolkit/scrolling/UIScrollView.h"

namespace Tarvish {

DEFINE_COMPONENT(DragForwarder, ScrollView);

void DragForwarder::OnPress(bool pressed) {
    if (KeepsDrags()) ScrollView->Press(pressed);
}

void DragForwarder::OnDrag(Vector2) {
    if (KeepsDrags()) ScrollView->Drag();
}

void DragForwarder::OnScroll(float delta) {
    if (KeepsWheel()) ScrollView->Scroll(delta);
}

} // namespace Tarvish

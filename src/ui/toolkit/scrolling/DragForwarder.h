// Passes a node's presses, drags and wheel to a scroll view that is not above it. Those above get them by themselves.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class UIScrollView;

class DragForwarder : public Component, public virtual PointerHandler {
    COMPONENT(DragForwarder, Component)

public:
    Ref<UIScrollView> ScrollView;

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;
    bool KeepsDrags() const override { return IsEnabled() && ScrollView; }
    bool KeepsWheel() const override { return KeepsDrags(); }
};

} // namespace Tarvish

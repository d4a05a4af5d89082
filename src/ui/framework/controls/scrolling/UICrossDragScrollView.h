// Passes drags on to a horizontal and a vertical scroll view; the first movement decides which of them moves.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class UIScrollView;

class UICrossDragScrollView : public Component, public virtual PointerHandler {
    COMPONENT(UICrossDragScrollView, Component)

public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    bool KeepsDrags() const override { return true; }

private:
    Ref<UIScrollView> _hScrollView;
    Ref<UIScrollView> _vScrollView;
    bool _movableH = false;
    bool _movableV = false;
};

} // namespace Tarvish

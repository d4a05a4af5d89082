// A bar whose value the player sets by pressing and dragging on its node, or with the arrow keys.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/scrolling/ProgressBar.h"

namespace Tarvish {

class Slider : public ProgressBar, public virtual PointerHandler {
    COMPONENT(Slider, ProgressBar)

public:
    /// Raised when the player lets go. A release that the window's lost focus made puts the value back instead.
    Event<> DragFinished;

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnKey(KeyCode key) override;
    bool KeepsDrags() const override { return true; }

protected:
    void OnStart() override;
    /// The value for a pointer that far along the bar; `isPress` at the start of a drag.
    virtual float ValueAt(float place, bool /*isPress*/) { return place; }

private:
    void FollowPointer(bool isPress);

    float _valueAtPress = 0;
};

} // namespace Tarvish

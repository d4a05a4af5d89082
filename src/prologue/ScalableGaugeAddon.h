// A bar whose filled part shows a value, which the player sets by pressing, dragging or turning the wheel.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class UIWidget;

/// Its node carries the bar's widget and a collider.
class ScalableGaugeAddon : public Component, public virtual PointerHandler {
    COMPONENT(ScalableGaugeAddon, Component)

public:
    /// Raised by the player's changes, and by a Set that asks for it.
    Event<float> ValueChanged;

    void Init(float minimum, float maximum, float value);
    /// Returns the value as it was clamped.
    float Set(float value, bool raiseEvent = false, bool playAnimation = false);
    float Value() const { return _value; }

    void OnPress(bool) override { UpdateSelectorDirectly(); }
    void OnDrag(Vector2) override { UpdateSelectorDirectly(); }
    void OnScroll(float delta) override { Set(_value + _scrollSensitivity * delta, true); }
    bool KeepsDrags() const override { return true; }
    bool KeepsWheel() const override { return true; }

private:
    /// A fill that the node's deactivation cut short ends here.
    void OnEnable() override { Set(_value); }

    UIWidget& Widget() const;
    float Along(Vector2 vector) const { return _isHorizontal ? vector.x : vector.y; }
    float FilledLength() const;
    void SetContentLength(float length);
    Routine AnimateFill();
    void UpdateSelectorDirectly();

    Link<UIWidget> _gaugeContent;
    bool _isHorizontal = true;
    float _aniTime = 0.7f;
    float _scrollSensitivity = 0.1f;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    RoutineHandle _animatedSequence;
};

} // namespace Tarvish

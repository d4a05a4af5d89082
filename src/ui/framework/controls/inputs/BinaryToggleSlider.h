// An on and off switch: a knob on a track, which a tap flips and a drag slides.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <vector>

namespace Tarvish {

class Tween;
class UIWidget;

class BinaryToggleSlider : public Component, public virtual PointerHandler {
    COMPONENT(BinaryToggleSlider, Component)

public:
    /// Raised as the knob sets off, by taps and drags and by a Set that asks for it.
    Event<bool> ValueChanged;
    /// Raised whenever the knob has moved.
    Event<float> ValueRatioChanged;
    /// Raised by every tap, also while it is disabled.
    Event<> Clicked;

    /// 0 is off and 1 is on.
    void Set(float targetRatio, bool sendEvent = false, bool playAnimation = false);
    float Ratio() const { return _ratio; }
    bool Value() const { return _ratio > 0.5f; }
    bool IsDisabled() const { return _disabled; }
    void SetDisabled(bool disabled);
    UIWidget& Widget() const;

    void OnClick() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    bool KeepsDrags() const override { return !_disabled; }

private:
    void OnEnable() override;
    void SetRatio(float ratio);
    Routine Snap();
    float TouchRatio() const;

    float _ratio = 0;
    /// The knob, whose centre keeps that distance from the ends.
    Link<Node> _visualIcon;
    float _sliderPadding = 0;
    float _animationDuration = 0.5f;
    bool _isHorizontal = true;
    /// They stand at the knob's ratio.
    std::vector<Ref<Tween>> _tweeners;

    RoutineHandle _snapSequence;
    /// Where the knob is on its way to.
    std::optional<float> _goal;
    bool _isDraged = false;
    /// Where a drag that the window's lost focus ends puts the knob back.
    float _ratioAtPress = 0;
    bool _disabled = false;
};

} // namespace Tarvish

/*
 * Keeps a value within a range and sizes the content widget along one axis to the share of the
 * range that the value fills. Init, the pointer handlers and the enabling of the node all go
 * through Set, which clamps the value, ends a running fill and then sizes the content at once or
 * starts a new fill.
 */
#include "prologue/ScalableGaugeAddon.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ScalableGaugeAddon, _gaugeContent, _isHorizontal, _aniTime, _scrollSensitivity);

UIWidget& ScalableGaugeAddon::Widget() const {
    return *Ref(GetNode()->Get<UIWidget>());
}

void ScalableGaugeAddon::Init(float minimum, float maximum, float value) {
    _min = minimum;
    _max = maximum;
    Set(value);
}

float ScalableGaugeAddon::Set(float value, bool raiseEvent, bool playAnimation) {
    _value = std::clamp(value, _min, _max);
    // A fill still running would go on writing lengths beside the new one.
    _animatedSequence.Stop();
    if (playAnimation && GetNode()->IsActive())
        _animatedSequence = StartRoutine(AnimateFill());
    else
        SetContentLength(FilledLength());
    if (raiseEvent) ValueChanged.Raise(_value);
    return _value;
}

float ScalableGaugeAddon::FilledLength() const {
    return InverseLerp(_min, _max, _value) * Along(Widget().LocalSize());
}

void ScalableGaugeAddon::SetContentLength(float length) {
    if (_isHorizontal)
        _gaugeContent->SetWidth(static_cast<int>(length));
    else
        _gaugeContent->SetHeight(static_cast<int>(length));
}

Routine ScalableGaugeAddon::AnimateFill() {
    for (float elapsed = 0; elapsed < _aniTime; elapsed += Time::Delta()) {
        // Each step starts from the present length, not the first one, so the bar closes in
        // quickly: at 0.35 of 0.7 seconds a step covers half of what is left. The line after the
        // loop sets the exact end.
        SetContentLength(std::lerp(Along(_gaugeContent->LocalSize()), FilledLength(), elapsed / _aniTime));
        co_await NextFrame();
    }
    SetContentLength(FilledLength());
}

void ScalableGaugeAddon::UpdateSelectorDirectly() {
    const Vector2 local(GetNode()->ToLocal(EventCamera::LastWorldPosition()));
    // The pivot's offset turns the local point into a share of the bar: 0.25 in a range of 0 to 10
    // gives 2.5. Set clamps a drag that runs past the ends.
    Set(std::lerp(_min, _max, Along(Widget().PivotOffset() + local / Widget().LocalSize())), true);
}

} // namespace Tarvish

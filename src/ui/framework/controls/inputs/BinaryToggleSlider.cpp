/*
 * Moves a knob along its track by taps, drags and calls, and reports the switch's state. Every
 * move ends in SetRatio, either directly or through the Snap routine, and Set stops a running snap
 * before it starts another. While a snap runs, the goal and not the knob's place counts as the
 * state for taps and presses.
 */
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(BinaryToggleSlider, _ratio, _visualIcon, _sliderPadding, _animationDuration, _isHorizontal, _tweeners);

UIWidget& BinaryToggleSlider::Widget() const {
    return *Ref(GetNode()->Get<UIWidget>());
}

void BinaryToggleSlider::OnEnable() {
    // A snap that was cut short by closing the screen still arrives.
    Set(_goal.value_or(_ratio));
}

void BinaryToggleSlider::SetDisabled(bool disabled) {
    _disabled = disabled;
    Widget().SetAlpha(disabled ? 0.5f : 1);
}

// On a track from -50 to 50 with a padding of 10, a ratio of 0.25 puts the knob at -20. The event
// is raised only if the clamped ratio differs from the old one.
void BinaryToggleSlider::SetRatio(float ratio) {
    const float old = std::exchange(_ratio, Clamp01(ratio));
    for (const auto& tween : _tweeners) {
        if (tween) tween->Sample(_ratio, true);
    }
    const int axis = _isHorizontal ? 0 : 1;
    const Box2 track = Widget().LocalBox();
    Vector3 knob = _visualIcon->LocalPosition();
    knob[axis] = Lerp(track.Min[axis] + _sliderPadding, track.Max[axis] - _sliderPadding, _ratio);
    _visualIcon->SetLocalPosition(knob);
    if (_ratio != old) ValueRatioChanged.Raise(_ratio);
}

void BinaryToggleSlider::Set(float targetRatio, bool sendEvent, bool playAnimation) {
    _snapSequence.Stop();
    _goal.reset();
    if (playAnimation && GetNode()->IsActive()) {
        // Snap reads the goal when it runs, so it is set first.
        _goal = targetRatio;
        _snapSequence = StartRoutine(Snap());
    } else {
        SetRatio(targetRatio);
    }
    if (sendEvent) ValueChanged.Raise(targetRatio > 0.5f);
}

Routine BinaryToggleSlider::Snap() {
    const float goal = *_goal;
    for (float elapsed = 0; elapsed < _animationDuration; elapsed += Time::Delta()) {
        // Each step starts from where the knob is now, so it covers a growing share of what
        // remains.
        SetRatio(Lerp(_ratio, goal, elapsed / _animationDuration));
        co_await NextFrame();
    }
    _goal.reset();
    SetRatio(goal);
}

void BinaryToggleSlider::OnClick() {
    Clicked.Raise();
    // The flag stays set from a drag until the next press, so a click that ends a drag does not
    // flip the switch as well.
    if (_disabled || _isDraged) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    Set(_goal.value_or(_ratio) > 0.5f ? 0 : 1, true, true);
}

void BinaryToggleSlider::OnPress(bool pressed) {
    if (_disabled) return;
    if (pressed) {
        _isDraged = false;
        // Dragging clears the goal, so the place to return to is noted here.
        _ratioAtPress = _goal.value_or(_ratio);
    } else if (_isDraged && Pointer::IsReleaseCancelled()) {
        // The knob goes back without ValueChanged, as the drag did not raise it either.
        Set(_ratioAtPress, false, true);
    } else if (_isDraged) {
        Set(TouchRatio() > 0.5f ? 1 : 0, true, true);
    }
}

void BinaryToggleSlider::OnDrag(Vector2) {
    if (_disabled) return;
    _isDraged = true;
    Set(TouchRatio());
}

// With a pivot offset of 0.5 and a width of 100, a touch at 20 gives 0.7. Beyond the track the
// result leaves 0 to 1, and SetRatio clamps it.
float BinaryToggleSlider::TouchRatio() const {
    const Vector2 local = GetNode()->ToLocal(EventCamera::LastWorldPosition());
    return (Widget().PivotOffset() + local / Widget().LocalSize())[_isHorizontal ? 0 : 1];
}

} // namespace Tarvish

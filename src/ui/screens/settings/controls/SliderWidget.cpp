/*
 * Turns a pointer position on the bar into a number and shows it. Dragging the circle and clicking
 * the main area both lead to OnTouched, which snaps the value and passes it to SetValue, where it
 * is clamped, drawn and reported. Initialize draws no value, so SetValue should follow it.
 */
#include "ui/screens/settings/controls/SliderWidget.h"

#include "core/formatting/Format.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SliderWidget, _bg, _upper, _main, _circle, _text);

void SliderWidget::OnAwake() {
    PointerEvents* circle = PointerEvents::Get(_circle->GetNode());
    circle->Dragged.Add(this, [this] { OnTouched(); });
    // The drag has already reported values on its way, so a cancelled release reports the old one
    // again.
    circle->Pressed.Add(this, [this](Node*, bool pressed) {
        if (pressed)
            _valueAtPress = _value;
        else if (Pointer::IsReleaseCancelled())
            SetValue(_valueAtPress, true);
    });
    PointerEvents::Get(_main->GetNode())->Clicked.Add(this, [this] { OnTouched(); });
}

// The maximum comes before the minimum and must be greater, since SetValue divides by their
// difference.
void SliderWidget::Initialize(float max, float min, float threshold, bool showText, Callback<void(float)> changed) {
    _max = max;
    _min = min;
    _threshold = threshold;
    _showText = showText;
    _changed = std::move(changed);
    _text->GetNode()->SetActive(showText);
}

void SliderWidget::OnTouched() {
    const Box2 bar = _bg->LocalBox();
    const float x = _bg->GetNode()->ToLocal(EventCamera::LastWorldPosition()).x;
    const float value = Lerp(_min, _max, Clamp01((x - bar.Min.x) / bar.Size().x));
    // Steps count from 0, not from the minimum: with a step of 5, 43 gives 8.6, rounded to 9, so
    // 45. SetValue clamps a step that falls outside the range.
    SetValue(_threshold > 0 ? std::nearbyint(value / _threshold) * _threshold : value, true);
}

void SliderWidget::SetValue(float value, bool dispatchEvent) {
    value = std::clamp(value, _min, _max);
    _value = value;
    if (_showText)
        _text->SetText(_threshold >= 1 ? Strings::Format("{0:0}", std::floor(value))
                                       : Strings::Format("{0:0.00}", value));

    // Anchored to a share of the bar, the filled part stays right when the row is stretched later.
    _upper->RightAnchor.Set(_bg->GetNode(), (value - _min) / (_max - _min), 0);
    _upper->UpdateAnchors();
    _circle->UpdateAnchors();
    if (dispatchEvent) _changed(value);
}

} // namespace Tarvish

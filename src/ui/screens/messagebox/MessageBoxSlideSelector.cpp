/*
 * Turns a slider's position between 0 and 1 into a value within bounds, and back. Set fixes the
 * bounds and places the handle; later moves arrive in OnChangeSliderValue, which snaps, stores and
 * prints the value.
 */
#include "ui/screens/messagebox/MessageBoxSlideSelector.h"

#include "core/text/L10N.h"
#include "ui/toolkit/scrolling/Slider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MessageBoxSlideSelector, _minLabel, _maxLabel, _currentLabel, _currentLabelBg);

namespace {

constexpr int BubblePadding = 30;

} // namespace

void MessageBoxSlideSelector::Init() {
    // Set may come before OnAwake, and both call this; the check keeps the handler from being
    // added twice.
    if (_slider) return;
    _slider = GetNode()->Get<Slider>();
    _slider->Changed.Add(this, &MessageBoxSlideSelector::OnChangeSliderValue);
}

void MessageBoxSlideSelector::Set(float min, float max, float current, float unit, Formatter toString) {
    Init();
    _min = min;
    _max = std::max(min, max);
    // The upper bound drops to the last whole step: from 1 to 10 in steps of 4 it becomes 9.
    if (unit > 0) _max = min + std::floor((_max - min) / unit) * unit;
    _unit = unit;
    _toString = std::move(toString);

    _minLabel->SetText(_toString(_min));
    _maxLabel->SetText(_toString(_max));
    // The bubble is made for the longest text, so that it keeps its size while the value changes.
    _currentLabel->SetText(_maxLabel->GetText());
    _currentLabelBg->SetDimensions(_currentLabel->Width() + BubblePadding, _currentLabel->Height() + BubblePadding);

    MoveSliderTo(current);
    OnChangeSliderValue();
}

void MessageBoxSlideSelector::MoveSliderTo(float value) {
    // Equal bounds would divide by zero, so the handle then stands at the end.
    _slider->SetValue(_min < _max ? std::clamp((value - _min) / (_max - _min), 0.f, 1.f) : 1, false);
}

void MessageBoxSlideSelector::OnChangeSliderValue() {
    _value = std::lerp(_min, _max, _slider->GetValue());
    if (_unit > 0) {
        // With a minimum of 1 and steps of 4, a raw 6.2 becomes 5, and the handle is moved there
        // to match.
        _value = _min + std::nearbyint((_value - _min) / _unit) * _unit;
        MoveSliderTo(_value);
    }
    _currentLabel->SetText(_toString ? _toString(_value) : L10N::T::Format("{0}", _value));
}

} // namespace Tarvish

/*
 * Steps a bounded number up or down from two buttons and prints it in a label. Holding a button
 * runs a routine that goes through SetValue, the same path as a direct call; Refresh then brings
 * the value within its bounds, disables a button at its bound and rewrites the text.
 */
#include "ui/framework/controls/inputs/IntSelector.h"

#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(IntSelector, _up, _down, _label, _interval, _format, _value, _min, _max);

namespace {

constexpr float FirstRepeatSeconds = 0.2f;
constexpr float RepeatSpeedUp = 0.8f;

void SetUsable(Node& button, bool usable) {
    // A button without a Selectable has no disabled look, so its node is hidden instead.
    if (auto* selectable = button.Get<Selectable>())
        selectable->SetDisabled(!usable);
    else
        button.SetActive(usable);
}

} // namespace

void IntSelector::OnAwake() {
    PointerEvents::Get(_up)->Pressed.Add(this, [this](Node*, bool pressed) { OnButtonPressed(1, pressed); });
    PointerEvents::Get(_down)->Pressed.Add(this, [this](Node*, bool pressed) { OnButtonPressed(-1, pressed); });
    Refresh();
}

void IntSelector::Set(int value, int min, int max) {
    _value = value;
    _min = min;
    _max = max;
    Refresh();
}

void IntSelector::SetFormat(std::string format) {
    _format = std::move(format);
    Refresh();
}

void IntSelector::SetValue(int value) {
    const int old = std::exchange(_value, value);
    Refresh();
    if (value == old) return;
    // A handler may set another selector; putting the outer one back keeps Current right for the
    // handlers still to run.
    const Ref<IntSelector> outer = std::exchange(Current, this);
    ValueChanged.Raise();
    Current = outer;
}

void IntSelector::Refresh() {
    _value = Maths::Clamp(_value, _min, _max);
    SetUsable(*_up, _value != _max);
    SetUsable(*_down, _value != _min);
    _label->SetText(_format.empty() ? Concat(_value) : L10N::T::Format(_format, _value));
}

void IntSelector::OnButtonPressed(int direction, bool pressed) {
    _repeating.Stop();
    if (pressed) _repeating = StartRoutine(Repeat(direction));
}

Routine IntSelector::Repeat(int direction) {
    using Limits = std::numeric_limits<int>;
    // The first step comes at once, then the waits shrink: 0.2, 0.16, 0.128 seconds.
    for (float delay = FirstRepeatSeconds;; delay *= RepeatSpeedUp) {
        // Summed in 64 bits, since 2147483647 + 1 would overflow an int; an interval below 1
        // counts as 1.
        const std::int64_t next = _value + std::int64_t{direction} * std::max(_interval, 1);
        SetValue(static_cast<int>(std::clamp<std::int64_t>(next, Limits::min(), Limits::max())));
        if (_value == (direction > 0 ? _max : _min)) co_return;
        co_await Seconds(delay);
    }
}

} // namespace Tarvish

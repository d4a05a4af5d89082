/*
 * Folds four flags into one state and reports it to the subclass and to listeners. SetFlag and
 * SetState run Init first, note in _changes which flags moved, and end in OnChangeState. Clicks
 * take their own path through RaiseClick, which plays a sound before it raises the event.
 */
#include "ui/framework/controls/selectables/Selectable.h"

#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(Selectable, _clickSound, _defaultSound, _overrideSound, CanClickWhenDisabled);

UIWidget* Selectable::Widget() const {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget;
}

void Selectable::Init() {
    // Marked as done before OnInit runs, so a setter called from there does not start it again.
    if (std::exchange(_initialized, true)) return;
    OnInit();
    _changes = {true, true, true, true};
    OnChangeState();
}

Selectable::State Selectable::Resolve() const {
    if (_flags.Disabled) return State::Disabled;
    if (_flags.Pressed) return State::Pressed;
    if (_flags.Selected) return State::Selected;
    return _flags.Hovered ? State::Hovered : State::Normal;
}

Selectable::State Selectable::GetState() {
    Init();
    return Resolve();
}

void Selectable::SetState(State state) {
    Init();
    const Flags old = std::exchange(
        _flags, {state == State::Disabled, state == State::Selected, state == State::Pressed, state == State::Hovered});
    _changes = {old.Disabled != _flags.Disabled, old.Selected != _flags.Selected, old.Pressed != _flags.Pressed,
                old.Hovered != _flags.Hovered};
    OnChangeState();
}

void Selectable::SetFlag(bool Flags::* flag, bool value) {
    Init();
    _changes.*flag = std::exchange(_flags.*flag, value) != value;
    OnChangeState();
}

void Selectable::OnChangeState() {
    const State state = Resolve();
    // Comes before _state is replaced, so LastState still gives the old one. Pressing a disabled
    // control refreshes here but raises nothing below, as the state stays Disabled.
    OnRefresh(state);
    if (std::exchange(_state, state) != state) {
        // A click handler that selects a control still wants to know afterwards who was clicked.
        const Ref<Selectable> outer = std::exchange(Current, this);
        StateUpdated.Raise(*this, state);
        Current = outer;
    }
    _changes = {};
}

void Selectable::OnDisable() {
    // No release or leave need follow once the control is off, so both flags are dropped here;
    // Disabled and Selected stay.
    SetPressed(false);
    SetHovered(false);
}

void Selectable::OnHover(bool hovered) {
    SetHovered(hovered);
    OnHovered.Raise(hovered);
}

void Selectable::OnLongPress() {
    if (!LongPressed.HasSubscribers()) return;
    EventCamera::CancelClick();
    RaiseClick(LongPressed);
}

void Selectable::RaiseClick(const Event<>& event) {
    if (_flags.Disabled && !CanClickWhenDisabled) return;
    if (_overrideSound.empty())
        UISound::PlayClick(GetClickSound());
    else
        UISound::Play(_overrideSound);

    const Ref<Selectable> outer = std::exchange(Current, this);
    event.Raise();
    Current = outer;
}

void Selectable::SetClickSound(UISound::ClickType sound) {
    Init();
    // An event name outranks the click type, so it must go for the new type to be heard.
    _overrideSound.clear();
    _clickSound = sound;
}

void Selectable::SetClickSound(std::string eventName) {
    Init();
    _overrideSound = std::move(eventName);
}

} // namespace Tarvish

// The base of every clickable control: turns the pointer into four flags and one state, and raises click events.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <optional>
#include <string>

namespace Tarvish {

class UIWidget;

class Selectable : public Component, public virtual PointerHandler {
    COMPONENT(Selectable, Component)

public:
    /// Disabled outranks Pressed, which outranks Selected, which outranks Hovered.
    NESTED_ENUM(State, Normal, Selected, Pressed, Disabled, Hovered);
    static constexpr std::size_t StateCount = 5;

    struct Flags {
        bool Disabled = false;
        bool Selected = false;
        bool Pressed = false;
        bool Hovered = false;
    };

    /// The control whose event is being raised, for a handler that several share.
    static inline Ref<Selectable> Current;

    Event<> Clicked;
    Event<> RightClicked;
    Event<> LongPressed;
    Event<> DoubleClicked;
    Event<bool> OnHovered;
    Event<Selectable&, State> StateUpdated;
    bool CanClickWhenDisabled = false;

    UIWidget* Widget() const;

    // Setting a flag refreshes the look even when it stays the same.
    bool IsDisabled() const { return _flags.Disabled; }
    void SetDisabled(bool disabled) { SetFlag(&Flags::Disabled, disabled); }
    bool IsSelected() const { return _flags.Selected; }
    void SetSelected(bool selected) { SetFlag(&Flags::Selected, selected); }
    bool IsPressed() const { return _flags.Pressed; }
    bool IsHovered() const { return _flags.Hovered; }

    State GetState();
    /// Sets the one flag that gives this state and clears the others.
    void SetState(State state);
    /// Shows the last state again.
    void Refresh() { OnRefresh(_state); }
    /// Runs once; everything here calls it first, so a control works before it wakes.
    void Init();

    /// Which flags the change now under way has altered, for the look and for those who hear of the new state; none
    /// at any other time.
    const Flags& Changes() const { return _changes; }

    UISound::ClickType GetClickSound() const { return _clickSound.value_or(_defaultSound); }
    void SetClickSound(UISound::ClickType sound);
    void SetClickSound(std::string eventName);

    void OnClick() override { RaiseClick(Clicked); }
    void OnRightClick() override { RaiseClick(RightClicked); }
    void OnDoubleClick() override { RaiseClick(DoubleClicked); }
    /// A long press that nobody listens to still ends in a click.
    void OnLongPress() override;
    void OnHover(bool hovered) override;

protected:
    virtual void OnInit() = 0;
    virtual void OnRefresh(State state) = 0;
    void OnAwake() override { Init(); }
    void OnDisable() override;

    /// The sound of a look, which gives way to one that the template or a screen has chosen.
    void TakeDefaultSound(UISound::ClickType sound) { _defaultSound = sound; }
    void SetPressed(bool pressed) { SetFlag(&Flags::Pressed, pressed); }
    void SetHovered(bool hovered) { SetFlag(&Flags::Hovered, hovered); }
    /// During OnRefresh, the state before the change.
    State LastState() const { return _state; }

private:
    State Resolve() const;
    void SetFlag(bool Flags::* flag, bool value);
    void OnChangeState();
    void RaiseClick(const Event<>& event);

    std::optional<UISound::ClickType> _clickSound;
    UISound::ClickType _defaultSound = UISound::ClickType::ButtonDefault;
    std::string _overrideSound;
    Flags _flags;
    Flags _changes;
    State _state = State::Normal;
    bool _initialized = false;
    mutable Ref<UIWidget> _widget;
};

} // namespace Tarvish

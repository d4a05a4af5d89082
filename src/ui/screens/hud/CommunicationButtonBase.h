// The icon button of the HUD's bottom row through which the player reaches emoticons and motions: a click and a long
// press each run what the row gave it, its icon is set from outside, and a countdown can empty a radial overlay on it.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/text/PresetColor.h"

#include <functional>
#include <string_view>

namespace Tarvish {

class Selectable;
class UISprite;

class CommunicationButtonBase : public Component {
    COMPONENT(CommunicationButtonBase, Component)

public:
    /// Either may be empty.
    void Initailize(Callback<> clicked, Callback<> longTouched);
    void Set(std::string_view spriteName);
    /// Empties the overlay over that many seconds; it ends early when `checkFunc` answers false or the overlay was
    /// switched off. `callback` runs once at the end.
    void StartFillAmount(float time, std::function<bool()> checkFunc, Callback<> callback);

    virtual bool ToggleOn() const { return _toggleOn; }
    virtual void ToggleOn(bool on) { _toggleOn = on; }

    Selectable& Button() const { return *_button; }

protected:
    void OnAwake() override;
    virtual void OnClick();
    void OnLongPress();

    Link<Selectable> _button;
    Link<UISprite> _sprite;
    Ref<UISprite> _fill;
    Callback<> _clicked;
    Callback<> _longTouched;

private:
    Routine Countdown(float time, std::function<bool()> checkFunc, Callback<> callback);

    bool _toggleOn = false;
};

/// The phone's: a click runs its action.
class CommunicationButton : public CommunicationButtonBase {
    COMPONENT(CommunicationButton, CommunicationButtonBase)
};

/// The PC's: a click switches it, and the icon is tinted while it is on.
class CommunicationButton_PC : public CommunicationButtonBase {
    COMPONENT(CommunicationButton_PC, CommunicationButtonBase)

public:
    bool ToggleOn() const override { return _toggleOnPc; }
    void ToggleOn(bool on) override;

protected:
    void OnClick() override;

private:
    Color _toggleOnColor = PresetColor::UIYellow;
    bool _toggleOnPc = false;
};

} // namespace Tarvish

// One button of the battle action panel: its icon, its look for each state, the cool-down fill, the press and release
// effects; it reports presses and releases, and the panel decides what they do.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/framework/controls/selectables/WidgetStates.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>

namespace Tarvish {

class TweenerPlayer;
class UISprite;

class BattleActionButton : public Component, public virtual PointerHandler {
    COMPONENT(BattleActionButton, Component)

public:
    NESTED_ENUM(ButtonState, Activate, Cooldown, Locked, Reserved, Empty, Prohibited, Emphasis, Sealed, Unusable);

    /// True on a press, false on the release.
    Event<BattleActionButton&, bool> Pressed;
    /// An action id, a pet skill id, or empty.
    std::string Id;
    float ShowDelay = 0;
    ButtonState State = ButtonState::Activate;

    bool IsClickable() const { return State == ButtonState::Activate || State == ButtonState::Emphasis; }
    void SetButtonState(ButtonState state);
    void SetEmpty();
    void Set(std::string id, ButtonState state);
    void SetIcon(const std::string& sprite, Color color = Colors::White);
    void SetTimer(double since, double until);
    /// The fill of the cool-down at that server time.
    double CooldownFill(double now) const;
    void ShowPressEffect(bool press);
    void ShowClickEffect();
    const UISprite* Icon() const { return _icon.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPress(bool pressed) override;

private:
    Link<UISprite> _cooltime;
    Link<UISprite> _icon;
    Ref<TweenerPlayer> _startTweener;
    Ref<TweenerPlayer> _clickEffectTweener;
    Ref<Node> _cooldownFinishTweener;
    Ref<Node> _releaseTweener;
    UISound::ClickType _clickSound = UISound::ClickType::ActionButtonDefault;
    WidgetStates _stateSet;
    double _timerSince = 0;
    double _timerUntil = 0;
    bool _isPressed = false;
    bool _stateApplied = false;
};

} // namespace Tarvish

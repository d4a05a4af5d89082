/*
 * Keeps the look of one action button in step with its state, its cool-down times and the pointer.
 * The panel sets the state, icon and timer; OnUpdate turns the timer into a fill at server time,
 * and OnPress plays the effects before it raises Pressed. Pressed is raised in any state, so the
 * listener has to check IsClickable itself.
 */
#include "ui/screens/combat/BattleActionButton.h"

#include "core/time/Times.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {
namespace {

/// So short that the tween stands at its end at once.
constexpr float JumpSeconds = 0.0001f;

} // namespace

DEFINE_COMPONENT(BattleActionButton, _cooltime, _icon, _startTweener, _clickEffectTweener, _cooldownFinishTweener,
                 _releaseTweener, _clickSound, _stateSet);

void BattleActionButton::SetButtonState(ButtonState state) {
    // State starts as Activate before any look was applied; _stateApplied lets that first call
    // through even when the state is equal.
    if (state == State && _stateApplied) return;
    if (State == ButtonState::Cooldown && state == ButtonState::Activate && _cooldownFinishTweener) {
        // Switched off first, because the node may still be active from the previous cool-down and
        // would not start anew.
        _cooldownFinishTweener->SetActive(false);
        _cooldownFinishTweener->SetActive(true);
    }
    _stateSet.Apply(state);
    _stateApplied = true;
    State = state;
}

void BattleActionButton::SetEmpty() {
    Id.clear();
    SetButtonState(ButtonState::Empty);
}

void BattleActionButton::Set(std::string id, ButtonState state) {
    Id = std::move(id);
    SetButtonState(state);
}

void BattleActionButton::SetIcon(const std::string& sprite, Color color) {
    if (sprite.empty()) {
        _icon->GetNode()->SetActive(false);
        return;
    }
    _icon->GetNode()->SetActive(true);
    _icon->SetSprite(sprite);
    // The sprite keeps its present alpha; only the red, green and blue of the given colour count.
    color.a = _icon->GetAlpha();
    _icon->SetColor(color);
}

void BattleActionButton::SetTimer(double since, double until) {
    _timerSince = since > 0 ? since : Times::ServerNow();
    _timerUntil = until;
}

// A timer from 100 to 110 gives 0.4 at 104 and 1 from 110 on. An end already past, such as 0,
// gives a full fill at once.
double BattleActionButton::CooldownFill(double now) const {
    if (now >= _timerUntil) return 1;
    if (now <= _timerSince || _timerUntil - _timerSince <= 0) return 0;
    return (now - _timerSince) / (_timerUntil - _timerSince);
}

void BattleActionButton::OnUpdate() {
    const float fill = static_cast<float>(CooldownFill(Times::ServerNow()));
    if (_cooltime->GetFillAmount() != fill) _cooltime->SetFillAmount(fill);
}

void BattleActionButton::OnPress(bool pressed) {
    ShowPressEffect(pressed);
    Pressed.Raise(*this, pressed);
}

void BattleActionButton::ShowPressEffect(bool press) {
    // A release after a shown press goes through even if the button has stopped being clickable
    // meanwhile, so the press effect does not stay on.
    if (!_isPressed && !IsClickable()) return;
    if (press) {
        UISound::PlayClick(_clickSound);
        if (_clickEffectTweener) _clickEffectTweener->ResetToBeginning();
    } else {
        if (_clickEffectTweener) _clickEffectTweener->Play();
        if (_releaseTweener) {
            _releaseTweener->SetActive(false);
            _releaseTweener->SetActive(true);
        }
    }
    _isPressed = press;
}

void BattleActionButton::ShowClickEffect() {
    ShowPressEffect(true);
    ShowPressEffect(false);
}

void BattleActionButton::OnEnable() {
    if (_startTweener) _startTweener->Play(ShowDelay);
}

void BattleActionButton::OnDisable() {
    if (_clickEffectTweener) _clickEffectTweener->Play(0, 0, JumpSeconds);
    if (_releaseTweener) _releaseTweener->SetActive(false);
    if (_cooldownFinishTweener) _cooldownFinishTweener->SetActive(false);
    // A press cut off by disabling is forgotten, and a late release on an unclickable button then
    // shows nothing.
    _isPressed = false;
}

} // namespace Tarvish

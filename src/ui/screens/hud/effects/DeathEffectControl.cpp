/*
 * Runs the death banner from Play to Close, with _tweenersCount as the state that both check. Play
 * counts the tweens it starts, each finished one lowers the count, and the last starts the wait
 * that calls Close. Close then fires the owner's callback, brings the HUD back and fades the
 * banner by alpha.
 */
#include "ui/screens/hud/effects/DeathEffectControl.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(DeathEffectControl, _background, _deathLabel, _deathLabelBackground, _tweenerObjects);

namespace {

constexpr const char* HideKey = "Death";
constexpr float ShowFade = 0.2f;
constexpr int LabelMargin = 40;

} // namespace

void DeathEffectControl::OnAwake() {
    PointerEvents::Get(_background->GetNode())->Clicked.Add(this, [this] { OnClickDeathEffect(); });
    OnLocalize();
}

void DeathEffectControl::OnLocalize() {
    _deathLabel->SetText(L10N::T::_("죽었습니다."));
    _deathLabelBackground->MakePixelPerfect();
    // The plate is only ever widened here: a printed width of 180.3 rounds up to 181 and asks for
    // 221 with the margin.
    const int wanted = static_cast<int>(std::ceil(_deathLabel->PrintedSize().x)) + LabelMargin;
    if (_deathLabelBackground->Width() < wanted) _deathLabelBackground->SetWidth(wanted);
}

AnimationWidget& DeathEffectControl::AnimWidget() {
    if (!_widget) _widget = GetNode()->Get<AnimationWidget>();
    return *_widget;
}

void DeathEffectControl::Play() {
    if (_tweenersCount >= 1) return;
    _playStartTime = Time::Now();
    GetNode()->SetActive(true);
    AnimWidget().SetAlpha(1, false);
    std::vector<Tween*> tweens;
    for (const auto& object : _tweenerObjects) {
        for (Tween* tween : object->GetAll<Tween>()) tweens.push_back(tween);
    }
    // Set before the first tween starts, so one that finished at once could not bring the count to
    // zero early.
    _tweenersCount = static_cast<int>(tweens.size());
    for (Tween* tween : tweens) {
        tween->AddOnFinishedOnce({this, [this] { OnTweenerFinished(); }});
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    VisibleController::Hide(VisibleType::Base, true, HideKey);
}

void DeathEffectControl::OnTweenerFinished() {
    if (--_tweenersCount > 0) return;
    _tweenersCount = 0;
    _closing = StartRoutine(CloseLater());
}

Routine DeathEffectControl::CloseLater() {
    co_await Seconds(CloseDelay);
    Close();
}

void DeathEffectControl::OnClickDeathEffect() {
    // Once the delay has passed since Play, a click overrides tweens still running by clearing the
    // count. Earlier clicks still reach Close, which acts only if the tweens have ended.
    if (Time::Now() - _playStartTime > CloseDelay) _tweenersCount = 0;
    Close();
}

void DeathEffectControl::Close() {
    if (_tweenersCount >= 1) return;
    // A click may come during the wait, which would otherwise call Close a second time.
    _closing.Stop();
    if (onFinishedDeathEffect) onFinishedDeathEffect();
    // Dropped after the call, so the owner has to set it again before each Play.
    onFinishedDeathEffect = {};
    // Must use the key that Play hid the HUD with.
    VisibleController::Hide(VisibleType::Base, false, HideKey, ShowFade);
    AnimWidget().SetAlpha(0);
}

} // namespace Tarvish

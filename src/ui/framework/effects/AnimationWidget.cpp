/*
 * Drives one tween for each kind of change and gives them all the same duration and delay. The
 * setters go through Change, which starts a tween from the present value or sets the new one at
 * once; the Retarget methods alter a running tween without restarting it. Tweens are remembered
 * after their first use, so that later timing changes reach them.
 */
#include "ui/framework/effects/AnimationWidget.h"

#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenColor.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimationWidget, _duration, _delay, DeactiveWhenFadeout);

AnimationWidget* AnimationWidget::Get(Node* node, float duration, float delay, bool deactiveWhenFadeout) {
    if (!node || !node->Get<UIWidget>()) return nullptr;
    auto* animation = node->GetOrAdd<AnimationWidget>();
    animation->SetDuration(duration);
    animation->SetDelay(delay);
    animation->DeactiveWhenFadeout = deactiveWhenFadeout;
    return animation;
}

UIWidget* AnimationWidget::Widget() const {
    return GetNode()->Get<UIWidget>();
}

void AnimationWidget::SetDuration(float seconds) {
    _duration = seconds;
    ApplyTiming();
}

void AnimationWidget::SetDelay(float seconds) {
    _delay = seconds;
    ApplyTiming();
}

void AnimationWidget::ApplyTiming() {
    for (const Ref<Tween>& tween : _tweens) {
        if (!tween) continue;
        tween->Duration = _duration;
        tween->Delay = _delay;
    }
}

template <class T>
T& AnimationWidget::GetTweener() {
    for (const Ref<Tween>& known : _tweens) {
        if (auto* tween = dynamic_cast<T*>(known.Get())) return *tween;
    }
    T* tween = GetNode()->GetOrAdd<T>();
    tween->Duration = _duration;
    tween->Delay = _delay;
    _tweens.emplace_back(tween);
    // Later calls find the remembered tween above and return early, so the callback is not added
    // again with every fade.
    if constexpr (std::same_as<T, TweenAlpha>) tween->Finished.Add(this, &AnimationWidget::OnFinishedTweenAlpha);
    return *tween;
}

template <class T, class Value>
bool AnimationWidget::Change(const Value& value, bool useTween) {
    T& tween = GetTweener<T>();
    if (!useTween || tween.Duration <= 0) {
        // A tween still running would overwrite the value in its next step, so it is stopped
        // first.
        tween.SetEnabled(false);
        tween.SetValue(value);
        return false;
    }
    // Starting from the present value avoids a jump when a change is interrupted: a fade-out begun
    // at alpha 0.4 runs from 0.4 to 0, over the full duration.
    tween.From = tween.GetValue();
    tween.To = value;
    tween.SetFactor(0);
    tween.PlayForward();
    return true;
}

template <class T, class Value>
void AnimationWidget::Retarget(const Value& value) {
    T& tween = GetTweener<T>();
    if (tween.IsEnabled() && tween.Duration > 0) {
        tween.To = value;
        return;
    }
    tween.SetEnabled(false);
    tween.SetValue(value);
}

void AnimationWidget::RetargetPosition(Vector3 position) {
    Retarget<TweenPosition>(position);
}

void AnimationWidget::RetargetAlpha(float alpha) {
    Retarget<TweenAlpha>(alpha);
}

float AnimationWidget::GetAlpha() const {
    return Ref(Widget())->GetAlpha();
}

void AnimationWidget::SetAlpha(float alpha, bool useTween) {
    // A value set at once has no running tween whose end could switch the node off, so that is
    // done here.
    if (!Change<TweenAlpha>(alpha, useTween) && alpha == 0 && DeactiveWhenFadeout) GetNode()->SetActive(false);
}

void AnimationWidget::FadeIn(bool instant, float delay) {
    GetNode()->SetActive(true);
    // The delay is shared and stays set, so later moves and tints wait as well until it is
    // changed.
    SetDelay(instant ? 0 : delay);
    SetAlpha(1, !instant);
}

void AnimationWidget::FadeOut(bool instant) {
    SetDelay(0);
    SetAlpha(0, !instant);
    if (instant) GetNode()->SetActive(false);
}

void AnimationWidget::SetPosition(Vector3 position, bool useTween) {
    Change<TweenPosition>(position, useTween);
}

void AnimationWidget::SetScale(Vector3 scale, bool useTween) {
    Change<TweenScale>(scale, useTween);
}

void AnimationWidget::SetColor(Color color, bool useTween) {
    Change<TweenColor>(color, useTween);
}

void AnimationWidget::OnFinishedTweenAlpha() {
    // Fade-ins and partial fades end here too, and they must leave the node on.
    if (!DeactiveWhenFadeout || GetAlpha() != 0) return;
    OnFadeOut();
    GetNode()->SetActive(false);
}

} // namespace Tarvish

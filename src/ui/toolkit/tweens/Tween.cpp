#include "ui/toolkit/tweens/Tween.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

#include <cmath>

namespace Tarvish {
namespace {

// Four falls, each a parabola a quarter as high as the last.
float Bounce(float factor) {
    constexpr float Span = 2.75f;
    const float time = factor * Span;
    const auto fall = [time](float peakTime, float height) {
        return (time - peakTime) * (time - peakTime) + 1 - height;
    };
    if (time < 1) return fall(0, 1);
    if (time < 2) return fall(1.5f, 0.25f);
    return time < 2.5f ? fall(2.25f, 0.0625f) : fall(2.625f, 0.015625f);
}

float Ease(TweenMethod method, float factor) {
    constexpr float Swing = 1.70158f;
    const float rest = 1 - factor;
    switch (method) {
    case TweenMethod::Linear: break;
    case TweenMethod::EaseIn: return 1 - std::sin(rest * Pi / 2);
    case TweenMethod::EaseOut: return std::sin(factor * Pi / 2);
    case TweenMethod::EaseInOut: return factor * factor * (3 - 2 * factor);
    case TweenMethod::BounceIn: return Bounce(factor);
    case TweenMethod::BounceOut: return 1 - Bounce(rest);
    case TweenMethod::Overshoot: return 1 - rest * rest * ((Swing + 1) * rest - Swing);
    }
    return factor;
}

} // namespace

DEFINE_COMPONENT(Tween, Method, Keyed("curve", AnimationCurve), Style, Duration, Delay, Group, IgnoreTimeScale,
                 SampleOnAwake);

void Tween::SetOnFinished(Callback<> callback) {
    Finished.Clear();
    _finishedOnce.clear();
    if (callback) Finished.Add(this, [callback] { callback(); });
}

void Tween::Restart(float duration) {
    Duration = duration;
    Delay = 0;
    Style = TweenStyle::Once;
    AnimationCurve.reset();
    _factor = 0;
    _forward = true;
    _waited.reset();
    SetEnabled(true);
}

void Tween::FinishIfInstant() {
    if (Duration > 0) return;
    _factor = 1;
    Sample(1, true);
    SetEnabled(false);
}

void Tween::Play(bool forward) {
    _forward = forward;
    SetEnabled(true);
    // Without this the node would show its old state for the rest of the frame.
    if (Delay <= 0) Sample(_factor, false);
}

void Tween::ResetToBeginning() {
    _waited.reset();
    _factor = _forward ? 0 : 1;
    Sample(_factor, false);
}

void Tween::SetFactor(float factor) {
    _factor = Clamp01(factor);
}

void Tween::Sample(float factor, bool isFinished) {
    const float eased = Ease(Method, Clamp01(factor));
    OnTween(AnimationCurve ? AnimationCurve->Evaluate(eased) : eased, isFinished);
}

void Tween::OnAwake() {
    if (SampleOnAwake && IsEnabled()) Sample(_factor, false);
}

void Tween::OnUpdate() {
    const float seconds = IgnoreTimeScale ? std::min(Time::RealDelta(), Time::MaxDelta) : Time::Delta();
    const float waited = _waited.value_or(0);
    _waited = std::min(waited + seconds, Delay);
    if (waited + seconds >= Delay) Advance(seconds - std::max(0.f, Delay - waited));
}

void Tween::Advance(float seconds) {
    _factor += (Duration > 0 ? seconds / Duration : 1) * (_forward ? 1.f : -1.f);
    if (_forward ? _factor < 1 : _factor > 0) return Sample(_factor, false);

    if (Style != TweenStyle::Once && Duration > 0) {
        if (Style == TweenStyle::PingPong) _forward = !_forward;
        _factor = Style == TweenStyle::PingPong ? PingPong(_factor, 1) : Repeat(_factor, 1);
        return Sample(_factor, false);
    }

    const float end = _factor = Clamp01(_factor);
    Sample(end, true);
    // The last step may have started the tween again.
    if (_factor == end) SetEnabled(false);
    const auto once = std::exchange(_finishedOnce, {});
    Finished.Raise();
    for (const Callback<>& callback : once) callback();
}

} // namespace Tarvish

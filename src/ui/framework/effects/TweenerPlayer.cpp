/*
 * Gathers the tweens of the listed nodes once, rewinds them together and starts those of one
 * group. Play either starts them directly or leaves a reservation that OnUpdate redeems. Each
 * tween reports its end to OnFinishTweener, and when none is left running the sequence either
 * starts over or stops and calls back.
 */
#include "ui/framework/effects/TweenerPlayer.h"

#include "engine/base/Time.h"
#include "ui/toolkit/tweens/Tween.h"

#include <algorithm>
#include <utility>

namespace Tarvish {
namespace {

void HoldAt(const Ref<Tween>& tween, float factor) {
    if (!tween) return;
    tween->SetFactor(factor);
    // Writes the value at once, as the tween is disabled next and would not do so itself.
    tween->Sample(factor, false);
    tween->SetEnabled(false);
}

} // namespace

DEFINE_COMPONENT(TweenerPlayer, _tweeners, _playWhenEnable, _playWhenPress, _playWhenClick, _deactiveWhenFinish, _loop);

const std::vector<Ref<Tween>>& TweenerPlayer::GetTweeners() {
    // The flag is set on the first call, so nodes or tweens added later are not picked up.
    if (std::exchange(_isInitTweeners, true)) return _cachedTweeners;
    for (const Ref<Node>& node : _tweeners) {
        if (!node) continue;
        for (Tween* tween : node->GetAll<Tween>()) {
            tween->SetOnFinished({this, &TweenerPlayer::OnFinishTweener});
            _cachedTweeners.emplace_back(tween);
        }
    }
    // Stable, so tweens with equal delays keep the order of their nodes.
    std::ranges::stable_sort(_cachedTweeners, {}, [](const Ref<Tween>& tween) { return tween->Delay; });
    return _cachedTweeners;
}

void TweenerPlayer::ResetToFirst() {
    // Backwards, so that of several tweens on one value the earliest writes last.
    const auto& tweens = GetTweeners();
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) HoldAt(*tween, 0);
}

void TweenerPlayer::ResetToLast() {
    // Forwards, so that of several tweens on one value the one with the longest delay writes last.
    for (const Ref<Tween>& tween : GetTweeners()) HoldAt(tween, 1);
}

void TweenerPlayer::ResetToBeginning() {
    _isForward ? ResetToFirst() : ResetToLast();
}

void TweenerPlayer::Play(bool forward, Callback<> finished, float delay, int tweenGroup, float duration) {
    _isForward = forward;
    // Rewinds every group, not only the one to be played, and disables all tweens, which also ends
    // a play in progress.
    ResetToBeginning();
    _onAllTweenerFinished = std::move(finished);
    if (delay > 0)
        _reserved = DelayedStart{Time::Now() + delay, tweenGroup, duration};
    else
        PlayTweeners(tweenGroup, duration);
    Played.Raise();
}

void TweenerPlayer::Play(Callback<> finished, float delay, int tweenGroup, float duration) {
    Play(true, std::move(finished), delay, tweenGroup, duration);
}

void TweenerPlayer::Play(float delay, int tweenGroup, float duration) {
    Play(true, Callback<>(), delay, tweenGroup, duration);
}

void TweenerPlayer::PlayTweeners(int group, float duration) {
    // A direct start drops a pending delayed one, which would otherwise restart the tweens later.
    _reserved.reset();
    for (const Ref<Tween>& tween : GetTweeners()) {
        if (!tween || tween->Group != group) continue;
        if (duration > 0) tween->Duration = duration;
        tween->Play(_isForward);
    }
    _isPlaying = true;
}

void TweenerPlayer::Stop() {
    _reserved.reset();
    _isPlaying = false;
    for (const Ref<Tween>& tween : GetTweeners())
        if (tween) tween->SetEnabled(false);
}

int TweenerPlayer::PlayingTweenerCount() const {
    // Reads the cache directly, so the count is 0 until GetTweeners has run.
    return static_cast<int>(std::ranges::count_if(
        _cachedTweeners, [](const Ref<Tween>& tween) { return tween && tween->IsActiveAndEnabled(); }));
}

void TweenerPlayer::OnFinishTweener() {
    // Only the last tween to end gets past this; it must no longer count as enabled when it
    // reports.
    if (PlayingTweenerCount() > 0) return;
    if (!_isPlaying || !_loop) return OnFinish();
    if (IsActiveAndEnabled()) Play();
}

void TweenerPlayer::OnFinish() {
    // Clears _isPlaying and _reserved before the callback, so that if either is set afterwards,
    // the callback has begun a new play.
    Stop();
    // The callback may begin the next play, which keeps its own callback and needs the node.
    std::exchange(_onAllTweenerFinished, {})();
    if (_deactiveWhenFinish && !_isPlaying && !_reserved) GetNode()->SetActive(false);
}

void TweenerPlayer::OnEnable() {
    if (_playWhenEnable) Play();
}

void TweenerPlayer::OnUpdate() {
    // Group and duration go by value, as PlayTweeners clears the reservation first.
    if (_reserved && _reserved->At < Time::Now()) PlayTweeners(_reserved->Group, _reserved->Duration);
}

void TweenerPlayer::OnPress(bool pressed) {
    if (pressed && _playWhenPress) Play();
}

void TweenerPlayer::OnClick() {
    if (_playWhenClick) Play();
}

} // namespace Tarvish

/*
 * Steps through the clips of a series by the clock: Set stores the series and its deadline, and
 * Update starts each clip when the one before is about to end. Set plays nothing itself; the first
 * clip starts in the next Update. The target is either an AnimationPlayer or an IMotionPlayable,
 * and the first is preferred while it is set.
 */
#include "actors/animation/AnimationSequence.h"

#include "actors/animation/IMotionPlayable.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Time.h"

namespace Tarvish {
namespace {

constexpr float DefaultFadeTime = 0.3f;
constexpr float ModelsOwnFadeTime = -1;

} // namespace

void AnimationSequence::Set(IMotionPlayable& target, Series series, Playback playback) {
    _animation = nullptr;
    _playable = &target;
    _playableObject = target.GetGameObject();
    Set(std::move(series), std::move(playback));
}

void AnimationSequence::Set(AnimationPlayer& target, Series series, Playback playback) {
    _animation = &target;
    _playableObject = nullptr;
    Set(std::move(series), std::move(playback));
}

void AnimationSequence::Set(Series series, Playback playback) {
    _series = std::move(series);
    _playback = std::move(playback);
    _clips = _series ? _series() : ClipSeries();
    _next = 0;
    // 0 is a time long past, so the first clip is due at once; an empty _nextAt would mean that
    // the current clip has no end.
    _nextAt = 0;
    _finishAt = _playback.Duration ? std::optional(Time::Now() + *_playback.Duration) : std::nullopt;
    _isPlaying = true;
}

void AnimationSequence::Update() {
    if (!_isPlaying) return;
    const double now = Time::Now();
    if (!_series || (_finishAt && *_finishAt < now)) return OnFinished();
    // A frame early, so that the clip before does not run out first.
    if (!_nextAt || now + Time::Delta() < *_nextAt) return;

    const AnimationSequenceClip* clip = Advance();
    if (!clip) return OnFinished();
    const auto stay = Start(*clip);
    _nextAt = stay ? std::optional(now + *stay) : std::nullopt;
}

const AnimationSequenceClip* AnimationSequence::Advance() {
    // A loop whose series now returns no clips still ends, because the check below then yields
    // null.
    if (_next == _clips.size() && _playback.Loop) {
        _clips = _series();
        _next = 0;
    }
    return _next < _clips.size() ? &_clips[_next++] : nullptr;
}

std::optional<float> AnimationSequence::Start(const AnimationSequenceClip& clip) {
    AnimationState* state = nullptr;
    WrapMode wrap = WrapMode::Default;
    if (_animation) {
        _animation->CrossFade(clip.Clip, DefaultFadeTime);
        state = _animation->State(clip.Clip);
        if (state) wrap = state->Wrap == WrapMode::Default ? state->Clip->Wrap : state->Wrap;
    } else if (IMotionPlayable* playable = Playable()) {
        wrap = playable->GetWrapMode(clip.Clip);
        playable->CrossFade(clip.Clip, ModelsOwnFadeTime, wrap == WrapMode::Loop);
        state = playable->GetCurAnimState();
    }
    if (!state) return clip.Duration;

    state->Speed = _playback.PlaybackRatio;
    state->Time = 0;
    const bool isEndless = wrap == WrapMode::Loop || wrap == WrapMode::PingPong || state->Speed <= 0;
    // A clip's own Duration is taken as it stands, while a natural length is scaled: 2 seconds at
    // a ratio of 2 stay for 1. An endless clip without a Duration returns none and holds.
    return clip.Duration || isEndless ? clip.Duration : state->Length() / state->Speed;
}

void AnimationSequence::ToLast() {
    // With no next time, Update starts no further clip, even in a loop.
    _nextAt.reset();
    if (_clips.empty()) return;
    _next = _clips.size();
    const std::string& last = _clips.back().Clip;
    AnimationState* state = nullptr;
    if (_animation) {
        if (_animation->Play(last)) state = _animation->State(last);
    } else if (IMotionPlayable* playable = Playable()) {
        playable->Play(last);
        state = playable->GetCurAnimState();
    }
    if (state) state->SetNormalizedTime(1);
}

void AnimationSequence::Reset() {
    _animation = nullptr;
    Set({}, {});
    // Set marks the sequence as playing, so the flag is cleared after it.
    _isPlaying = false;
}

void AnimationSequence::OnFinished() {
    // The flag falls and the callback leaves _playback before it runs, because it may call Set,
    // which writes both anew.
    _isPlaying = false;
    std::exchange(_playback.Finished, {})();
}

} // namespace Tarvish

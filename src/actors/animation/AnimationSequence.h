// Plays a series of clips in turn on a model, cross-fading into each. Its owner updates it once a frame.
#pragma once

#include "actors/animation/elements/AnimationSequenceClip.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <functional>

namespace Tarvish {

class AnimationPlayer;
class AnimationState;
class IMotionPlayable;
class Node;

class AnimationSequence {
public:
    /// Asked again for each repetition, so that random elements choose anew.
    using Series = std::function<ClipSeries()>;

    struct Playback {
        bool Loop = false;
        /// Of the whole sequence.
        std::optional<float> Duration;
        float PlaybackRatio = 1;
        /// Called once; it may start another series.
        Callback<void()> Finished;
    };

    void Set(IMotionPlayable& target, Series series, Playback playback);
    void Set(AnimationPlayer& target, Series series, Playback playback);
    /// Keeps the target.
    void Set(Series series, Playback playback);

    void Update();
    /// Shows the last clip's final pose, and stays there until the overall duration is over.
    void ToLast();
    /// Stops without calling back.
    void Reset();
    void OnFinished();

    bool IsPlaying() const { return _isPlaying; }

private:
    /// Null when the series is over.
    const AnimationSequenceClip* Advance();
    /// Returns how long the clip stays; none for without end.
    std::optional<float> Start(const AnimationSequenceClip& clip);
    IMotionPlayable* Playable() const { return _playableObject ? _playable : nullptr; }

    Ref<AnimationPlayer> _animation;
    IMotionPlayable* _playable = nullptr;
    Ref<Node> _playableObject;

    Series _series;
    Playback _playback;
    ClipSeries _clips;
    std::size_t _next = 0;
    std::optional<double> _nextAt;
    std::optional<double> _finishAt;
    bool _isPlaying = false;
};

} // namespace Tarvish

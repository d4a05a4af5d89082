// Plays the tweens of several nodes as one sequence, and tells when all of them have finished.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <optional>
#include <vector>

namespace Tarvish {

class Tween;

/// It takes over the finish callbacks of its tweens. A sequence without tweens never finishes.
class TweenerPlayer : public Component, public virtual PointerHandler {
    COMPONENT(TweenerPlayer, Component)

public:
    /// Raised when a play is asked for, also one that is delayed.
    Event<> Played;

    /// Shows the first frame at once. The callback replaces that of an earlier play; a looping sequence never calls it.
    /// A duration above 0 is written into the group's tweens, and stays there.
    void Play(bool forward, Callback<> finished, float delay = 0, int tweenGroup = 0, float duration = 0);
    void Play(Callback<> finished, float delay = 0, int tweenGroup = 0, float duration = 0);
    void Play(float delay = 0, int tweenGroup = 0, float duration = 0);
    /// It would be taken for a delay.
    void Play(bool) = delete;
    /// The tweens keep the values they have reached, and no callback runs.
    void Stop();

    /// The frame that a play in the last direction starts from.
    void ResetToBeginning();
    void ResetToFirst();
    void ResetToLast();

    void SetDeactiveWhenFinish(bool deactivate) { _deactiveWhenFinish = deactivate; }
    /// In the order of their delays.
    const std::vector<Ref<Tween>>& GetTweeners();
    /// A tween that waits out its own delay counts.
    int PlayingTweenerCount() const;

    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    struct DelayedStart {
        double At = 0;
        int Group = 0;
        float Duration = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void PlayTweeners(int group, float duration);
    void OnFinishTweener();
    void OnFinish();

    std::vector<Ref<Node>> _tweeners;
    bool _playWhenEnable = false;
    bool _playWhenPress = false;
    bool _playWhenClick = false;
    bool _deactiveWhenFinish = false;
    bool _loop = false;

    Callback<> _onAllTweenerFinished;
    bool _isInitTweeners = false;
    std::vector<Ref<Tween>> _cachedTweeners;
    bool _isPlaying = false;
    bool _isForward = false;
    std::optional<DelayedStart> _reserved;
};

} // namespace Tarvish

// The base of tweens: while it is enabled it runs a factor from 0 to 1 and hands it, eased, to its subclass.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

/// Overshoot passes its end a little and comes back.
ENUM(TweenMethod, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, Overshoot);
ENUM(TweenStyle, Once, Loop, PingPong);

class Tween : public Component {
    COMPONENT(Tween, Component)

public:
    TweenMethod Method = TweenMethod::Linear;
    /// Applied after the method.
    std::optional<Curve> AnimationCurve;
    TweenStyle Style = TweenStyle::Once;
    float Duration = 1;
    float Delay = 0;
    /// Lets a player of many tweens pick some of them.
    int Group = 0;
    bool IgnoreTimeScale = true;
    /// An enabled tween of a template shows its first state as soon as it wakes.
    bool SampleOnAwake = false;
    /// Raised when a run has ended and the tween has disabled itself.
    Event<> Finished;

    /// Restarts the node's tween of that class and of group 0, which is added if need be, as a plain single run.
    template <class T>
    static T* Begin(Node* node, float duration) {
        const auto tweens = node->GetAll<T>();
        const auto found = std::ranges::find(tweens, 0, &Tween::Group);
        T* tween = found == tweens.end() ? node->Add<T>() : *found;
        tween->Restart(duration);
        return tween;
    }

    /// Calls back when the next run ends, and only then.
    void AddOnFinishedOnce(Callback<> callback) { _finishedOnce.push_back(std::move(callback)); }
    /// Replaces everything that waits for the end.
    void SetOnFinished(Callback<> callback);

    /// Goes on from the present factor.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(_factor <= 0 || !_forward); }
    bool IsForward() const { return _forward; }
    /// Shows the state that a run in the present direction starts from.
    void ResetToBeginning();

    /// Before easing.
    float GetFactor() const { return _factor; }
    void SetFactor(float factor);
    /// Shows the state at that factor without changing the tween's own.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

protected:
    /// `factor` is eased, and may lie a little outside 0 to 1.
    virtual void OnTween(float factor, bool isFinished) = 0;
    /// Ends a Begin once the subclass has its values: a tween that takes no time shows its end and stops.
    void FinishIfInstant();

    void OnAwake() override;
    void OnDisable() override { _waited.reset(); }

private:
    void OnUpdate() override;
    void Restart(float duration);
    void Advance(float seconds);

    float _factor = 0;
    bool _forward = true;
    /// How much of the delay has passed; nothing before the run's first frame.
    std::optional<float> _waited;
    std::vector<Callback<>> _finishedOnce;
};

} // namespace Tarvish

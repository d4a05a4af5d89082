// Runs a number from one value to another and hands it to a callback.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class TweenFloat : public ValueTween<TweenFloat, float> {
    COMPONENT(TweenFloat, Tween)

public:
    using TweenCallback = Callback<void(float value, bool isFinished)>;
    using ValueTween::Begin;

    TweenFloat() : ValueTween(1, 1) {}

    /// Goes on from the number reached, with the same duration.
    TweenFloat* Begin(float to) { return Begin(GetNode(), Duration, to); }
    void SetCallback(TweenCallback callback) { _callback = std::move(callback); }
    float GetValue() const override { return _value; }
    void SetValue(const float& value) override { _value = value; }

protected:
    void OnTween(float factor, bool isFinished) override;

private:
    TweenCallback _callback;
    float _value = 0;
};

} // namespace Tarvish

/*
 * Moves one clip's time and weight on by a frame's delta and tells the player when the state is
 * done, by running out or by fading to zero.
 */
#include "engine/animation/AnimationState.h"

#include "engine/math/Scalar.h"

namespace Tarvish {

void AnimationState::FadeTo(float weight, float seconds) {
    // Asking again for a fade that is under way must not put off its end.
    const bool underWay = _fadeSecondsLeft > 0 && _targetWeight == weight;
    _fadeSecondsLeft = underWay ? std::min(_fadeSecondsLeft, seconds) : seconds;
    _targetWeight = weight;
}

void AnimationState::Stop() {
    Enabled = false;
    Time = 0;
    Weight = 0;
    _fadeSecondsLeft = 0;
}

bool AnimationState::Advance(float deltaTime, WrapMode wrap) {
    Time += deltaTime * Speed;
    if (_fadeSecondsLeft > 0) {
        // Dividing by the time left keeps the fade linear: from 0 to 1 over 1 s in steps of 0.25
        // s, the weight goes 0.25, then 0.25 + 0.75 / 3 = 0.5.
        Weight = Lerp(Weight, _targetWeight, deltaTime / _fadeSecondsLeft);
        _fadeSecondsLeft -= deltaTime;
        if (_fadeSecondsLeft <= 0 && _targetWeight == 0) return true;
    }
    // Played backwards, a clip ends below 0; at speed 0 it doesn't run out.
    return wrap == WrapMode::Once && (Speed > 0 ? Time > Length() : Speed < 0 && Time < 0);
}

float AnimationState::TimeInClip(WrapMode wrap) const {
    switch (wrap) {
    case WrapMode::Loop: return Repeat(Time, Length());
    case WrapMode::PingPong: return PingPong(Time, Length());
    default: return Time;
    }
}

} // namespace Tarvish

// How far, how fast and how strongly one clip of an AnimationPlayer is playing.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Owner.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

/// It lasts until its clip is removed or replaced; keep it in a Ref.
class AnimationState : public Owner {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : Name(std::move(name)), Clip(std::move(clip)) {}

    float Length() const { return Clip->Length; }
    float NormalizedTime() const { return Length() > 0 ? Time / Length() : 0; }
    void SetNormalizedTime(float normalized) { Time = normalized * Length(); }

    const std::string Name;
    const std::shared_ptr<AnimationClip> Clip;
    bool Enabled = false;
    /// In seconds; it goes on growing while the clip loops.
    float Time = 0;
    float Speed = 1;
    float Weight = 0;
    WrapMode Wrap = WrapMode::Default;

private:
    friend class AnimationPlayer;

    void FadeTo(float weight, float seconds);
    void Stop();
    /// True when the clip has run out, or has faded away.
    bool Advance(float deltaTime, WrapMode wrap);
    float TimeInClip(WrapMode wrap) const;

    float _targetWeight = 0;
    float _fadeSecondsLeft = 0;
    std::vector<int> _trackTargets;
};

} // namespace Tarvish

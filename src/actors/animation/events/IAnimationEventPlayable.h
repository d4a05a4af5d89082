// What the animation event controller needs of the component that plays a model's clips.
#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/math/Scalar.h"

namespace Tarvish {

class Node;

/// The clip that a model is playing; it has no name when none is.
struct AnimationClipInfo {
    std::string Name;
    Ref<AnimationState> State;

    float Length() const { return State ? State->Length() : 0; }
    /// Within the clip, however often it has looped.
    float Time() const { return State ? Repeat(State->Time, Length()) : 0; }
    bool IsLoop() const { return State && State->Wrap == WrapMode::Loop; }
    float PlaybackRate() const { return State ? State->Speed : 1; }
};

class IAnimationEventPlayable {
public:
    virtual AnimationClipInfo GetCurrentAnimationClipInfo() = 0;
    virtual Node* GetGameObject() const = 0;
    virtual Vector3 GetCurrentPosition() const = 0;
    virtual bool AnimationEventProhibited() const = 0;

protected:
    ~IAnimationEventPlayable() = default;
};

} // namespace Tarvish

// Any model that plays animations by name: a player, an animal or an animated prop.
#pragma once

#include "engine/animation/AnimationClip.h"

#include <string>

namespace Tarvish {

class AnimationState;
class Node;

class IMotionPlayable {
public:
    virtual AnimationState* GetCurAnimState() = 0;
    /// Returns the clip's length, 0 for a clip that the model lacks.
    virtual float Play(const std::string& motionName, bool loop = false, float beginTime = 0,
                       float playbackRate = 1) = 0;
    /// A negative fade time leaves the choice to the model.
    virtual float CrossFade(const std::string& motionName, float fadeTime, bool loop = false, float beginTime = 0,
                            float playbackRate = 1) = 0;
    virtual WrapMode GetWrapMode(const std::string& motionName) = 0;
    virtual Node* GetGameObject() const = 0;
    virtual void SetActivateRootMotion(bool active) = 0;

protected:
    ~IMotionPlayable() = default;
};

} // namespace Tarvish

// Plays named animations on a model that is not a character: a seat, a trap, a prop of a scene.
#pragma once

#include "actors/animation/IMotionPlayable.h"
#include "actors/animation/events/IAnimationEventPlayable.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class AnimationPlayer;

class AnimatingModel : public Component, public IMotionPlayable, public IAnimationEventPlayable {
    COMPONENT(AnimatingModel, Component)

public:
    AnimationPlayer* Anim();

    AnimationState* GetCurAnimState() override { return _curAnimState; }
    float Play(const std::string& motionName, bool loop = false, float beginTime = 0, float playbackRate = 1) override;
    float CrossFade(const std::string& motionName, float fadeTime, bool loop = false, float beginTime = 0,
                    float playbackRate = 1) override;
    WrapMode GetWrapMode(const std::string& motionName) override;
    Node* GetGameObject() const override { return GetNode(); }
    /// Props have no root motion.
    void SetActivateRootMotion(bool) override {}

    AnimationClipInfo GetCurrentAnimationClipInfo() override;
    Vector3 GetCurrentPosition() const override { return GetNode()->Position(); }
    bool AnimationEventProhibited() const override { return false; }

private:
    Ref<AnimationPlayer> _anim;
    Ref<AnimationState> _curAnimState;
    AnimationClipInfo _curInfo;
};

} // namespace Tarvish

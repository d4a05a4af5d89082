/*
 * Plays named clips on the AnimationPlayer found under this node. Play is a cross-fade of zero
 * length, and CrossFade keeps the state it started, from which the current clip info is later
 * read.
 */
#include "actors/model/AnimatingModel.h"

#include "engine/animation/AnimationPlayer.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimatingModel);

AnimationPlayer* AnimatingModel::Anim() {
    if (!_anim) _anim = GetNode()->GetInChildren<AnimationPlayer>();
    return _anim;
}

float AnimatingModel::Play(const std::string& motionName, bool loop, float beginTime, float playbackRate) {
    return CrossFade(motionName, 0, loop, beginTime, playbackRate);
}

float AnimatingModel::CrossFade(const std::string& motionName, float fadeTime, bool loop, float beginTime,
                                float playbackRate) {
    if (!Anim()) return 0;
    _anim->CrossFade(motionName, fadeTime);
    _anim->Wrap = loop ? WrapMode::Loop : WrapMode::Default;
    _curAnimState = _anim->State(motionName);
    // A result of 0 means that no state was started, either for want of a player or of a clip by
    // that name.
    if (!_curAnimState) return 0;
    _curAnimState->Weight = 1;
    _curAnimState->Wrap = _anim->Wrap;
    _curAnimState->Time = beginTime;
    _curAnimState->Speed = playbackRate;
    return _curAnimState->Length();
}

WrapMode AnimatingModel::GetWrapMode(const std::string& motionName) {
    const auto clip = Anim() ? _anim->GetClip(motionName) : nullptr;
    return clip ? clip->Wrap : WrapMode::Default;
}

// Without a state the last recorded info is returned; a disabled state gives an empty one and
// leaves the record as it was.
AnimationClipInfo AnimatingModel::GetCurrentAnimationClipInfo() {
    if (!_curAnimState) return _curInfo;
    if (!_curAnimState->Enabled) return {};
    return _curInfo = {_curAnimState->Name, _curAnimState};
}

} // namespace Tarvish

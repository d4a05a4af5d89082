/*
 * Counts the players inside the volume through the enter and leave callbacks, and lets OnUpdate
 * compare that count with the animation's state.
 */
#include "prologue/scenery/Train3.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "prologue/triggers/TriggerOnce.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(Train3);

std::string Train3::DefaultClip(const AnimationPlayer& animation) {
    if (!animation.AutoPlay.empty()) return animation.AutoPlay;
    return animation.AllClips().empty() ? std::string() : animation.AllClips().begin()->first;
}

AnimationPlayer* Train3::Animation() const {
    const auto& children = GetNode()->Children();
    return children.empty() ? nullptr : children.front()->Get<AnimationPlayer>();
}

void Train3::OnAwake() {
    // Players only: the seated passengers and the props stand in the volume for good.
    PrologueVolumes::Listen(
        this, [this](Collider* other) { _inside += PrologueVolumes::IsPlayer(other); },
        [this](Collider* other) { _inside = std::max(0, _inside - PrologueVolumes::IsPlayer(other)); });
}

// Checking on each update, not on entry, also starts a clip whose player turns up late, and
// restarts one that ends while someone is inside.
void Train3::OnUpdate() {
    AnimationPlayer* animation = Animation();
    if (!animation) return;
    if (_inside == 0 && animation->IsPlaying()) animation->Stop();
    if (_inside > 0 && !animation->IsPlaying()) animation->Play(DefaultClip(*animation));
}

} // namespace Tarvish

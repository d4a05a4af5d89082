/*
 * Gives traps their effects: a particle, a sound and an animation clip for what happens to them.
 * The base class prepares the particles and sounds on waking and plays them at the trap's
 * position; the derived traps call the base reaction first and then add their own clip. TrapString
 * instead puts another model in its place.
 */
#include "actors/structures/traps/TrapBase.h"

#include "actors/model/AnimatingModel.h"
#include "audio/SoundManager.h"
#include "engine/scene/Node.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(TrapBase, _particleOnConstruct, _soundOnConstruct, _particleOnTrapped, _soundOnTrapped,
                 _particleOnBreak, _soundOnBreak);
DEFINE_COMPONENT(TrapBasket);
DEFINE_COMPONENT(TrapDamage);
DEFINE_COMPONENT(TrapPit);
DEFINE_COMPONENT(TrapString, _breakModelPrefab);
DEFINE_COMPONENT(TrapBroken);

void TrapBase::OnAwake() {
    for (const std::string* particle : {&_particleOnConstruct, &_particleOnTrapped, &_particleOnBreak}) {
        if (!particle->empty()) ParticleManager::Cache(*particle);
    }
    for (const std::string* sound : {&_soundOnConstruct, &_soundOnTrapped, &_soundOnBreak}) {
        if (!sound->empty()) SoundManager::PrepareEvent(*sound);
    }
}

// Found on first use and kept; a model without an AnimatingModel is searched again at each call,
// and PlayClip then does nothing.
AnimatingModel* TrapBase::Anim() {
    if (!_anim) _anim = GetNode()->GetInChildren<AnimatingModel>(Inactive::Include);
    return _anim.Get();
}

void TrapBase::PlayClip(const std::string& clip, bool loop) {
    if (AnimatingModel* anim = Anim()) anim->Play(clip, loop, 0, 1);
}

// Both get the position as it is now rather than the node, so the effect does not follow a trap
// that moves afterwards.
void TrapBase::Play(const std::string& particle, const std::string& sound) const {
    const Vector3 at = GetNode()->Position();
    if (!particle.empty()) ParticleManager::Emit(particle, at);
    if (!sound.empty()) SoundManager::PlayEvent(sound, SoundPosition::Fix(at));
}

void TrapBasket::OnTrapped() {
    TrapBase::OnTrapped();
    PlayClip("Basket_Close_Looping", true);
}

void TrapBasket::OnBreak() {
    TrapBase::OnBreak();
    PlayClip("Basket_Close");
}

void TrapDamage::OnTrapped() {
    TrapBase::OnTrapped();
    PlayClip("Damage_Action");
}

void TrapDamage::OnBreak() {
    TrapBase::OnBreak();
    PlayClip("Damage_Close");
}

void TrapPit::OnTrapped() {
    TrapBase::OnTrapped();
    PlayClip("Pit_After");
}

void TrapString::OnTrapped() {
    TrapBase::OnTrapped();
    // With no prefab named, or one that cannot be instantiated, the unbroken string stays where it
    // is.
    if (_breakModelPrefab.Name.empty()) return;
    Node* self = GetNode();
    Node* broken = Templates::Instantiate(_breakModelPrefab.Name, self->Parent());
    if (!broken) return;
    // The replacement hangs under the same parent, so copying the local values puts it exactly
    // where this trap stood.
    broken->SetLocalRotation(self->LocalRotation());
    broken->SetLocalPosition(self->LocalPosition());
    broken->SetLocalScale(self->LocalScale());
    if (auto* anim = broken->GetInChildren<AnimatingModel>(Inactive::Include)) anim->Play("on_trapped", false, 0, 1);
    // Comes last, because the parent and the placement are read from this node. Trap::TrapBase()
    // searches the model again once this one is gone.
    self->Destroy();
}

} // namespace Tarvish

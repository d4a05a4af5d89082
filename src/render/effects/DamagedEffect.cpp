/*
 * Starts animations at once and sends particles and sounds through a pending list that the update
 * drains. Queuing an entry enables the component and an empty list disables it, so updates run
 * only while something is waiting.
 */
#include "render/effects/DamagedEffect.h"

#include "actors/model/AnimatingModel.h"
#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(DamagedEffect, _damagedEffects, _destroyedEffects);

void DamagedEffect::Play(const Effect& effect) {
    for (const std::string& name : effect.Animation) PlayAnimation(name);
    // A particle and a sound are queued as separate sets, each with the other half left empty,
    // because each has its own delay.
    for (const auto& [particle, delay] : effect.Particles) Add({.Particle = particle}, delay);
    for (const auto& [sound, delay] : effect.Audios) Add({.Sound = sound}, delay);
}

void DamagedEffect::PlayAnimation(const std::string& name) const {
    if (auto* model = GetNode()->GetInChildren<AnimatingModel>(); model && !name.empty()) model->Play(name);
}

void DamagedEffect::Add(EffectSet effect, float delay) {
    // Zero or negative delays bypass the list, so they play within the call and do not wake the
    // component.
    if (delay <= 0) return PlayNow(effect);
    _pending.push_back({Time::Now() + delay, std::move(effect)});
    SetEnabled(true);
}

void DamagedEffect::PlayNow(const EffectSet& effect) const {
    ParticleManager::Emit(effect.Particle, GetNode()->Position());
    if (!effect.Sound.Path.empty()) SoundManager::PlayEvent(effect.Sound);
}

void DamagedEffect::OnUpdate() {
    // The list is emptied before the walk, so entries that are not yet due can be pushed back into
    // the member without disturbing the loop.
    for (Pending& pending : std::exchange(_pending, {})) {
        if (pending.Due < Time::Now())
            PlayNow(pending.What);
        else
            _pending.push_back(std::move(pending));
    }
    if (_pending.empty()) SetEnabled(false);
}

} // namespace Tarvish

/*
 * Readies a pair before it is played, passing over a sound whose path is empty.
 */
#include "render/effects/EffectSet.h"

#include "audio/SoundManager.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {

void EffectSet::Prepare() const {
    if (!Sound.Path.empty()) SoundManager::PrepareEvent(Sound);
    ParticleManager::Cache(Particle);
}

} // namespace Tarvish

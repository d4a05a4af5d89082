/*
 * Prepares the common and the per-biome landing effects on waking, then answers lookups by biome
 * and size.
 */
#include "render/effects/LandingEffectManager.h"

#include <algorithm>

namespace Tarvish {

using Shared::Region::Biome;

DEFINE_COMPONENT(LandingEffectManager, _commonEffects, _landingEffects);

void LandingEffectManager::OnAwake() {
    std::ranges::for_each(_commonEffects, &EffectSet::Prepare);
    for (const auto& [biome, effects] : _landingEffects) std::ranges::for_each(effects, &EffectSet::Prepare);
}

const EffectSet* LandingEffectManager::GetEffectSet(Biome biome, ParticleSize size) const {
    // The size becomes an array index below, so a value outside the enum has to be turned away
    // first.
    if (biome == Biome::Invalid || EnumName(biome).empty() || EnumName(size).empty()) return nullptr;
    // A biome's own entry replaces all three sizes, even those left empty in it.
    const LandingEffect& effects = _landingEffects.contains(biome) ? _landingEffects.at(biome) : _commonEffects;
    return &effects[static_cast<size_t>(size)];
}

} // namespace Tarvish

// What is seen and heard when a character lands, by the ground and the character's size.
#pragma once

#include "core/scene/Singleton.h"
#include "core/shared/Region.h"
#include "render/effects/EffectSet.h"

#include <array>
#include <map>

namespace Tarvish {

class LandingEffectManager : public Singleton<LandingEffectManager> {
    COMPONENT(LandingEffectManager, Singleton)
public:
    NESTED_ENUM(ParticleSize, Small, Medium, Large);

    /// Null for a biome or a size that does not exist.
    const EffectSet* GetEffectSet(Shared::Region::Biome biome, ParticleSize size) const;

private:
    using LandingEffect = std::array<EffectSet, 3>;

    void OnAwake() override;

    /// For the biomes that have no effects of their own.
    LandingEffect _commonEffects;
    std::map<Shared::Region::Biome, LandingEffect> _landingEffects;
};

} // namespace Tarvish

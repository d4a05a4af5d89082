// An asset that chooses a particle and a sound by the ground or the liquid where it plays, with weighted variety.
#pragma once

#include "core/shared/Region.h"
#include "engine/base/Callback.h"
#include "render/effects/EffectSet.h"
#include "world/terrain/TerrainWater.h"

#include <map>
#include <memory>
#include <vector>

namespace Tarvish {

class IntegratedEffect {
public:
    using Biome = Shared::Region::Biome;
    using DepthLevel = TerrainWater::WaterDepthLevel;

    struct WeightedRandomEffect : EffectSet {
        float Weight = 1;
        FIELDS_WITH_BASE(EffectSet, Weight)
    };
    using Candidates = std::vector<WeightedRandomEffect>;

    /// Without a biome and a depth the default effects are chosen from.
    struct Emission {
        Vector3 Position;
        Quaternion Rotation;
        IntegratedEffect::Biome Biome = Biome::Invalid;
        DepthLevel WaterDepthLevel = DepthLevel::Land;
        Ref<Node> FollowingParent;
        bool ComeForwardToCamera = false;
        bool GroundDecal = false;
        /// All zero keeps the particle's own.
        Vector3 Scale;
    };

    /// For the bundle manager: reads NAME.xml.
    static std::shared_ptr<IntegratedEffect> Load(std::string_view name);

    static bool IsCached(std::string_view path);
    /// Calls back, at once when it is cached, unless it does not load.
    static void RequestIntegratedEffect(std::string_view path, Callback<void(const IntegratedEffect&)> loaded);
    /// Loads it, and everything that it can play.
    static void Precache(std::string_view path);
    static void Emit(std::string_view path, const Emission& emission);
    /// Hands over the chosen pair, if there is one, in place of playing it.
    static void RequestProperEffectSet(std::string_view path, Biome biome, DepthLevel level,
                                       Callback<void(const EffectSet&)> chosen);

    /// Those of the depth, else of the biome, else the default ones. An entry that is there but empty means silence.
    const Candidates& ResolveEffects(Biome biome, DepthLevel level) const;
    const EffectSet* SelectEffectSet(Biome biome, DepthLevel level) const;

    FIELDS(_defaultEffects, _effectsByBiome, _waterDepthEffects, _lavaDepthEffects)

private:
    void PrepareAll() const;

    Candidates _defaultEffects;
    std::map<Biome, Candidates> _effectsByBiome;
    std::map<DepthLevel, Candidates> _waterDepthEffects;
    std::map<DepthLevel, Candidates> _lavaDepthEffects;
};

} // namespace Tarvish

/*
 * Loads effect assets by path, caches them for the whole program, and plays one weighted choice
 * from them. Emit passes through RequestProperEffectSet to RequestIntegratedEffect, which calls
 * back at once for a cached effect and otherwise when the bundle manager delivers it; only then is
 * a set chosen and handed to Play. A caller therefore cannot count on anything having played when
 * Emit returns. Precache takes the same route, but prepares the candidates of all tables and
 * chooses none.
 */
#include "render/effects/IntegratedEffect.h"

#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "core/maths/WeightedCandidate.h"
#include "engine/base/Strings.h"
#include "engine/templates/XmlBinder.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {
namespace {

// Holds only effects that loaded, and nothing here erases an entry. The transparent comparison
// lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<IntegratedEffect>, std::less<>> CachedEffects;

void Play(const EffectSet& effect, const IntegratedEffect::Emission& emission) {
    ParticleManager::DoEmit({.Path = effect.Particle.Path,
                             .Position = emission.Position,
                             .Scale = emission.Scale,
                             .Rotation = emission.Rotation,
                             .FollowingParent = emission.FollowingParent,
                             .ComeForwardToCamera = emission.ComeForwardToCamera,
                             .GroundDecal = emission.GroundDecal});
    if (!effect.Sound.Path.empty()) SoundManager::PlayEvent(effect.Sound, SoundPosition::Fix(emission.Position));
}

} // namespace

std::shared_ptr<IntegratedEffect> IntegratedEffect::Load(std::string_view name) {
    const auto effect = std::make_shared<IntegratedEffect>();
    // A failed read gives null, which the request below takes as nothing to deliver.
    return ReadXml(Concat(name, ".xml"), *effect) ? effect : nullptr;
}

bool IntegratedEffect::IsCached(std::string_view path) {
    return CachedEffects.contains(path);
}

void IntegratedEffect::RequestIntegratedEffect(std::string_view path, Callback<void(const IntegratedEffect&)> loaded) {
    if (path.empty()) return;
    if (const auto cached = CachedEffects.find(path); cached != CachedEffects.end()) return loaded(*cached->second);
    // The path is copied into a string because the caller's view may be gone by the time the asset
    // arrives.
    const auto arrived = [path = std::string(path), loaded](std::shared_ptr<IntegratedEffect> effect) {
        // A null effect is neither cached nor reported, so a later request for the same path asks
        // the bundle manager again.
        if (effect) loaded(*(CachedEffects[path] = effect));
    };
    AssetBundleManager::Instance()->RequestAsset<IntegratedEffect>(path, {Forever(), arrived});
}

// Also when it is cached: the particles' pools have gone with the scene that first asked for it.
void IntegratedEffect::Precache(std::string_view path) {
    RequestIntegratedEffect(path, {Forever(), [](const IntegratedEffect& effect) { effect.PrepareAll(); }});
}

void IntegratedEffect::PrepareAll() const {
    const auto prepare = [](const auto& table) {
        for (const auto& [key, candidates] : table) std::ranges::for_each(candidates, &EffectSet::Prepare);
    };
    std::ranges::for_each(_defaultEffects, &EffectSet::Prepare);
    prepare(_effectsByBiome);
    prepare(_waterDepthEffects);
    prepare(_lavaDepthEffects);
}

void IntegratedEffect::Emit(std::string_view path, const Emission& emission) {
    // The emission is captured by value, since the callback may run long after the caller's own
    // has been destroyed.
    RequestProperEffectSet(path, emission.Biome, emission.WaterDepthLevel,
                           {Forever(), [emission](const EffectSet& effect) { Play(effect, emission); }});
}

void IntegratedEffect::RequestProperEffectSet(std::string_view path, Biome biome, DepthLevel level,
                                              Callback<void(const EffectSet&)> chosen) {
    RequestIntegratedEffect(path, {Forever(), [=](const IntegratedEffect& effect) {
                                       // When there is no candidate to choose, the callback is
                                       // simply not called.
                                       if (const EffectSet* set = effect.SelectEffectSet(biome, level)) chosen(*set);
                                   }});
}

const IntegratedEffect::Candidates& IntegratedEffect::ResolveEffects(Biome biome, DepthLevel level) const {
    // Only the Lava biome reads the lava table; every other biome, Invalid included, takes its
    // depths from the water table.
    const auto& byDepth = biome == Biome::Lava ? _lavaDepthEffects : _waterDepthEffects;
    // Land never looks at depth. A depth without an entry falls through to the biome, so a liquid
    // needs entries only for the depths that should differ.
    if (level != DepthLevel::Land && byDepth.contains(level)) return byDepth.at(level);
    return _effectsByBiome.contains(biome) ? _effectsByBiome.at(biome) : _defaultEffects;
}

const EffectSet* IntegratedEffect::SelectEffectSet(Biome biome, DepthLevel level) const {
    return WeightedCandidate::Select(ResolveEffects(biome, level));
}

} // namespace Tarvish

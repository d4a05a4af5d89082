#include "audio/AmbientSoundManager.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {
namespace {

using Biome = AmbientSoundManager::Biome;

constexpr int FlowSearchTiles = 15;
constexpr float TileSize = Terrain::Util::SingleTileSize;
constexpr float FlowAudibleDistance = FlowSearchTiles * TileSize;

/// Looks only in loaded chunks that have a river.
float DistanceToFlow(Vector3 world, Biome flowBiome) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    float nearest = std::numeric_limits<float>::max();
    for (int z = -FlowSearchTiles; z <= FlowSearchTiles; ++z) {
        for (int x = -FlowSearchTiles; x <= FlowSearchTiles; ++x) {
            const Vector3 offset = Vector3(x, 0, z) * TileSize;
            if (glm::length(offset) >= nearest) continue;
            const TerrainChunkBase* chunk = terrain.GetChunkFromWorldPosition(world + offset);
            if (chunk && chunk->HasRiver() && terrain.GetTileBiome(world + offset) == flowBiome)
                nearest = glm::length(offset);
        }
    }
    return nearest;
}

std::string_view EventIn(const AmbientSoundManager::AmbientSoundSet& set, Biome biome) {
    return set.contains(biome) ? set.at(biome) : std::string_view();
}

} // namespace

DEFINE_COMPONENT(AmbientSoundManager, _ambientSoundEvents, _forOverrideTileSet, _waterSounds, _fadeOutDuration,
                 _checkBiomePeriod);

void AmbientSoundManager::OnAwake() {
    if (_waterSounds.contains(TerrainMeta::OceanType)) _water = _waterSounds.at(TerrainMeta::OceanType);
}

void AmbientSoundManager::OnUpdate() {
    SoundManager::SetRTPC(
        {SoundParameters::AmbienceHour, std::floor(TimeGauge::GetNormalizedTime() * TimeGauge::HoursPerDay)});
    if (Time::Now() < _timeToCheckBiome) return;
    RefreshAmbientSound();
    _timeToCheckBiome = Time::Now() + _checkBiomePeriod;
}

void AmbientSoundManager::RefreshAmbientSound() {
    const std::string_view event = GetAmbientSoundEvent(_currentBiome);
    if (event.empty() || event == _currentAmbientSound) return;
    _currentAmbientSound = event;
    SoundManager::StopEvent(_ambientSoundId, _fadeOutDuration);
    _ambientSoundId = SoundManager::PlayEvent(event, SoundPosition{}, true);
}

std::string_view AmbientSoundManager::GetAmbientSoundEvent(Biome biome) const {
    if (biome == Biome::ColdOcean || biome == Biome::WarmOcean) return _water.OceanSound;
    const auto tileSet = _forOverrideTileSet.find(TerrainMeta::TileSet);
    const auto overriding = tileSet == _forOverrideTileSet.end() ? std::string_view() : EventIn(tileSet->second, biome);
    return overriding.empty() ? EventIn(_ambientSoundEvents, biome) : overriding;
}

void AmbientSoundManager::SetFlowAudio(Vector3 position) {
    const float distance = DistanceToFlow(Terrain::Util::ClientPositionToWorldPosition(position), _water.FlowBiome);
    if (distance >= FlowAudibleDistance) return SoundManager::StopEvent(std::exchange(_flowSoundId, 0));
    SoundManager::SetRTPC({SoundParameters::AmbienceRiverDistance, distance});
    if (_flowSoundId == 0) _flowSoundId = SoundManager::PlayEvent(_water.FlowSound, SoundPosition{}, true);
}

} // namespace Tarvish

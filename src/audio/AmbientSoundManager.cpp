/*
 * Keeps one looping ambience and one looping water sound in step with the world. Each update
 * passes on a changed hour, and once a period compares the current biome's event with the one
 * playing, fading over to the new one if they differ. The water sound is driven from outside by
 * position: a search of the tiles around it yields a distance, which starts the loop, feeds its
 * distance parameter or stops it.
 */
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
// The search covers a square, but only distances below this count. A match in its corner, 15 tiles
// off on both axes, is about 21 tiles away and stays silent.
constexpr float FlowAudibleDistance = FlowSearchTiles * TileSize;

std::string_view EventIn(const AmbientSoundManager::AmbientSoundSet& set, Biome biome) {
    return set.contains(biome) ? set.at(biome) : std::string_view();
}

} // namespace

DEFINE_COMPONENT(AmbientSoundManager, _ambientSoundEvents, _forOverrideTileSet, _waterSounds, _fadeOutDuration,
                 _checkBiomePeriod);

void AmbientSoundManager::OnAwake() {
    // The ocean type is read only here, so it must be known before the manager wakes. A type
    // without an entry leaves `_water` at its defaults.
    if (_waterSounds.contains(TerrainMeta::OceanType)) _water = _waterSounds.at(TerrainMeta::OceanType);
}

void AmbientSoundManager::OnUpdate() {
    // The hour starts at -1, which no real hour equals, so the first update sends the parameter.
    if (const int hour = GetCurrentHour(); hour != _currentHour) SetAmbientParameter(hour);
    if (Time::Now() < _timeToCheckBiome) return;
    RefreshAmbientSound();
    _timeToCheckBiome = Time::Now() + _checkBiomePeriod;
}

int AmbientSoundManager::GetCurrentHour() {
    // The fraction is cut off, not rounded: half a day gives 12, and 0.99 of a day still gives 23.
    return static_cast<int>(TimeGauge::GetNormalizedTime() * TimeGauge::HoursPerDay);
}

void AmbientSoundManager::SetAmbientParameter(int hour) {
    _currentHour = hour;
    SoundManager::SetRTPC({SoundParameters::AmbienceHour, static_cast<float>(hour)});
}

void AmbientSoundManager::RefreshAmbientSound() {
    const std::string_view event = GetAmbientSoundEvent(_currentBiome);
    // A biome without an event keeps the previous loop going instead of falling silent.
    if (event.empty() || event == _currentAmbientSound) return;
    _currentAmbientSound = event;
    SoundManager::StopEvent(_ambientSoundId, _fadeOutDuration);
    _ambientSoundId = SoundManager::PlayEvent(event, SoundPosition{}, true);
}

std::string_view AmbientSoundManager::GetAmbientSoundEvent(Biome biome) const {
    if (biome == Biome::ColdOcean || biome == Biome::WarmOcean) return _water.OceanSound;
    const auto tileSet = _forOverrideTileSet.find(TerrainMeta::TileSet);
    // An override set replaces the default biome by biome, so it need list only what differs.
    const auto overriding = tileSet == _forOverrideTileSet.end() ? std::string_view() : EventIn(tileSet->second, biome);
    return overriding.empty() ? EventIn(_ambientSoundEvents, biome) : overriding;
}

void AmbientSoundManager::SetFlowAudio(Vector3 position) {
    const Vector3 world = Terrain::Util::ClientPositionToWorldPosition(position);
    // When nothing is found, the root of the largest float is still far beyond the audible
    // distance, so the sound stops.
    const float distance = std::sqrt(MinSquaredDistance(FlowSearchTiles, world, _water.FlowBiome));
    if (distance < FlowAudibleDistance)
        PlayFlowSound(distance);
    else
        StopFlowSound();
}

// Samples one a tile, nearest first in effect: a sample no nearer than the best is not looked up, a chunk that is not
// loaded or has no river is passed over to its far edge, and a match within a tile ends the search.
float AmbientSoundManager::MinSquaredDistance(int radius, Vector3 world, Biome biome) {
    float best = std::numeric_limits<float>::max();
    if (radius < 0 || !TerrainBase::HasInstance()) return best;
    const TerrainBase& terrain = *TerrainBase::Instance();
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            const Vector3 offset(TileSize * static_cast<float>(j), 0, TileSize * static_cast<float>(i));
            const Vector3 sample = world + offset;
            const float squared = offset.x * offset.x + offset.z * offset.z;
            if (squared >= best) continue;
            const TerrainChunkBase* chunk = terrain.GetChunkFromWorldPosition(sample);
            if (!chunk || !chunk->HasRiver()) {
                const Vector3 corner =
                    Terrain::Util::ChunkCoordsToWorldPosition(Terrain::Util::WorldPositionToChunkCoords(sample));
                // Moves to the last tile of this chunk in the row, and the loop's own step then
                // enters the next chunk. If a chunk were 10 tiles wide, a sample in tile 3 would
                // add 6, and the step makes it 7.
                j += Terrain::Util::NumTilesInChunkX - 1 - static_cast<int>((sample.x - corner.x) / TileSize);
                continue;
            }
            if (terrain.GetTileBiome(sample) != biome) continue;
            best = squared;
            if (squared <= TileSize * TileSize) return best;
        }
    }
    return best;
}

void AmbientSoundManager::PlayFlowSound(float distance) {
    // Later calls only move the parameter, so the loop does not restart as the player walks. An id
    // of 0 means that nothing was started, and the next call tries again.
    if (_flowSoundId == 0) _flowSoundId = SoundManager::PlayEvent(_water.FlowSound, SoundPosition{}, true);
    SoundManager::SetRTPC({SoundParameters::AmbienceRiverDistance, distance});
}

void AmbientSoundManager::StopFlowSound() {
    if (_flowSoundId == 0) return;
    SoundManager::StopEvent(std::exchange(_flowSoundId, 0));
}

} // namespace Tarvish

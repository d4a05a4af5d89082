/*
 * Holds at most one emitted ripple, known by its id. Process emits it on the first call in fitting
 * water, moves that same one on later calls, and stops it once biome or depth no longer fits.
 */
#include "render/particles/WaterRipple.h"

#include "core/maths/Maths.h"
#include "core/maths/WorldPosition.h"
#include "render/particles/ParticleManager.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {

using Shared::Region::Biome;

WaterRipple::WaterRipple(std::string particlePath, bool isRiver)
    : _particlePath(std::move(particlePath)), _isRiver(isRiver) {
    ParticleManager::Cache(_particlePath);
}

bool WaterRipple::IsPlayable(Biome biome, TerrainWater::WaterDepthLevel level) const {
    constexpr Biome StillWater[] = {Biome::PebbleBeach, Biome::SandBeach, Biome::ColdOcean, Biome::WarmOcean,
                                    Biome::Lake};
    // Depth decides before biome, so the dry part of a beach gets no ripple.
    if (level == TerrainWater::WaterDepthLevel::Land) return false;
    return _isRiver ? biome == Biome::River : std::ranges::count(StillWater, biome) > 0;
}

void WaterRipple::Process(Biome biome, TerrainWater::WaterDepthLevel level, Vector3 position) {
    if (!IsPlayable(biome, level)) return Stop();
    if (_waterParticleId == ParticleManager::InvalidId)
        _waterParticleId = ParticleManager::Emit(_particlePath, Maths::Make2D(position));
    MoveTo(position);
}

void WaterRipple::Stop() {
    // The id is cleared along with the stop, so a second Stop does nothing and the next fitting
    // Process emits anew.
    if (_waterParticleId != ParticleManager::InvalidId)
        ParticleManager::Stop(std::exchange(_waterParticleId, ParticleManager::InvalidId));
}

void WaterRipple::MoveTo(Vector3 position) const {
    Node* ripple =
        ParticleManager::HasInstance() ? ParticleManager::Instance()->GetParticleIfLoaded(_waterParticleId) : nullptr;
    if (!ripple) return;
    ripple->SetPosition(Maths::Make2D(position));
    if (!_isRiver || !TerrainBase::HasInstance()) return;
    const Vector2 flow = TerrainBase::Instance()->GetWaterFlow(position + FloatingOrigin::Correction);
    // Flow (1, 0) gives atan2 0 and a middle angle of -90; flow (0, 1) gives 90 and so -180.
    ripple->SetRotation(FromEuler({90, -glm::degrees(std::atan2(flow.y, flow.x)) - 90, 0}));
}

} // namespace Tarvish

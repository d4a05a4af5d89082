// The ripple around something that stands in water: either the one of rivers, or the one of still water.
#pragma once

#include "core/shared/Region.h"
#include "world/terrain/TerrainWater.h"

#include <string>

namespace Tarvish {

class WaterRipple {
public:
    WaterRipple(std::string particlePath, bool isRiver);
    WaterRipple(const WaterRipple&) = delete;
    WaterRipple& operator=(const WaterRipple&) = delete;
    ~WaterRipple() { Stop(); }

    bool IsPlayable(Shared::Region::Biome biome, TerrainWater::WaterDepthLevel level) const;
    /// Shows it on the surface at that position, or lets it fade when the water is not its kind.
    void Process(Shared::Region::Biome biome, TerrainWater::WaterDepthLevel level, Vector3 position);
    void Stop();

private:
    void MoveTo(Vector3 position) const;

    std::string _particlePath;
    bool _isRiver;
    int _waterParticleId = 0;
};

} // namespace Tarvish

// The depth of the sea or of a lake at each tile corner of a chunk. A corner belongs to one of the two.
#pragma once

#include "core/shared/WaterDepth.h"
#include "world/water/WaterMask.h"

namespace Tarvish {

struct RiverData;

enum class WaterBody { Ocean, Lake };

struct WaterData {
    static constexpr uint8_t FullDepth = Terrain::WaterDepth::FullDepth;
    static constexpr uint8_t LakeBit = Terrain::WaterDepth::LakeBit;

    std::array<uint8_t, CornerGrid::Count> Bytes{};

    static float ByteToDepth(uint8_t byte, WaterBody body);
    float DepthAt(int corner, WaterBody body) const { return ByteToDepth(Bytes[corner], body); }
    /// `uv` runs from 0 to 1 across the chunk.
    float GetWaterDepth(Vector2 uv, WaterBody body) const;

    /// Red is the depth and alpha a river's. Green and blue repeat red on a lake, and give the place on the island
    /// at sea.
    std::optional<WaterMask> CreateWaterMask(WaterBody body, const RiverData* river, Vector3 clientPosition) const;
};

} // namespace Tarvish

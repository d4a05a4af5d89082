// One chunk of the island: what its body from the gateway fixes, and the garden that the game server keeps up to date.
#pragma once

#include "data/terrain/TileRecords.h"
#include "world/water/RiverData.h"
#include "world/water/WaterData.h"

#include <memory>

namespace Tarvish {

struct ChunkData {
    /// The biome grid has a ring of the neighbours' tiles; the water grids have an entry for every tile corner.
    static constexpr int NumTilesInBiomes = 18;
    static constexpr int NumTilesInWater = 17;
    static constexpr size_t BiomesLength = NumTilesInBiomes * NumTilesInBiomes;
    static constexpr size_t WaterLength = NumTilesInWater * NumTilesInWater;
    static constexpr size_t RiverLength = WaterLength * 3;

    using BiomeGrid = std::array<uint8_t, BiomesLength>;

    BiomeGrid Biomes{};
    Tarvish::WaterData WaterData;
    std::optional<Tarvish::RiverData> RiverData;
    std::vector<LandmarkInfo> Landmarks;
    /// An entity type of 0 stands for a natural object that has been removed.
    std::vector<NaturalInfo> Naturals;

    /// Open sea, shown beyond the island's edge.
    static const std::shared_ptr<const ChunkData>& GetBorderChunk();

    /// Fills all but the naturals. False, changing nothing, for a body of the wrong length.
    bool LoadFromBytes(std::span<const uint8_t> body);
    /// Replaces or adds the natural object on the record's tile. The others keep their places in the list.
    void ChangeNatural(const NaturalInfo& natural);

    /// The masked byte of a local tile, or of the ring around them.
    uint8_t BiomeAt(Point2 tile) const { return Biomes[tile.x + 1 + (tile.y + 1) * NumTilesInBiomes]; }
};

} // namespace Tarvish

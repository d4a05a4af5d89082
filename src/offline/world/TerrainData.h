// An island template as it ships: whole maps, row by row, and the cuts of them that make up one chunk.
#pragma once

#include "core/shared/WaterDepth.h"
#include "data/terrain/TerrainInfoJson.h"
#include "engine/base/Bytes.h"

#include <unordered_map>

namespace Tarvish::Offline {

struct TerrainData {
    static constexpr int ChunkSide = 16;
    static constexpr int RiverBytesPerCorner = 3;

    /// One byte a tile.
    Bytes Biomes;
    /// By tile corner, so one row and one column more than there are tiles.
    Bytes Ocean;
    Bytes Rivers;
    Bytes Landmarks;
    Bytes Garden;
    TerrainInfoJson Info;
    int Width = 0;
    int Height = 0;

    /// Tiles beyond the last whole chunk belong to none.
    Point2 NumChunks() const { return Point2(Width, Height) / ChunkSide; }
    bool HasChunk(Point2 chunk) const;
    /// None for a tile that is off the island.
    std::optional<Point2> ChunkOf(Point2 tile) const;

    /// The tile's byte of the biome map; none off the island.
    std::optional<uint8_t> BiomeAt(Point2 tile) const;
    /// The water's depth at the tile's shallowest corner, from 0 to 1, as the game's build grid reads it by the rules
    /// of its terrain; none off the island.
    std::optional<float> TileMinDepth(Point2 tile, const Terrain::WaterDepth::Rules& rules) const;

    /// The landmark records of each chunk that has any, back to back. None at all, after logging, when the landmarks
    /// are not whole records; a record beyond the last whole chunk is left out, and logged.
    std::unordered_map<Point2, Bytes> LandmarksByChunk() const;

    /// The tile on which characters land.
    Point2 EntryPoint() const;
    std::string InfoAsJson() const;

    /// 18 x 18: the chunk's tiles with a border of one. Beyond the island its edge repeats.
    Bytes GetChunkBiomes(Point2 chunk) const;
    /// Both for the chunk's 17 x 17 corners.
    Bytes GetChunkOcean(Point2 chunk) const;
    Bytes GetChunkRiver(Point2 chunk) const;
};

} // namespace Tarvish::Offline

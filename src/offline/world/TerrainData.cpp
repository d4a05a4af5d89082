/*
 * Reads the island's maps, which are stored row by row: biomes by tile, ocean and rivers by tile
 * corner, so the last two are one wider and one higher. Single lookups check their index against
 * the bytes that are there, while the chunk getters share one routine that cuts out a square with
 * its margins. ChunkOf decides which chunk a tile belongs to, and landmarks are grouped by it.
 */
#include "offline/world/TerrainData.h"

#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Tarvish::Offline {
namespace {

/// The chunk's positions, with `before` more on its low sides and one more on its high ones.
Bytes CopyChunk(const Bytes& map, Point2 mapSize, int bytesEach, Point2 chunk, int before) {
    // Positions past the map's edge repeat the nearest edge value, so each chunk's cut has the
    // same size: with a side of 16, 18 by 18 positions for `before` 1 and 17 by 17 for 0. The map
    // must hold bytesEach bytes for each position of mapSize.
    const Point2 first = chunk * TerrainData::ChunkSide;
    Bytes cut;
    for (int row = -before; row <= TerrainData::ChunkSide; ++row) {
        const int y = std::clamp(first.y + row, 0, mapSize.y - 1);
        for (int column = -before; column <= TerrainData::ChunkSide; ++column) {
            const int x = std::clamp(first.x + column, 0, mapSize.x - 1);
            std::copy_n(map.begin() + bytesEach * (x + mapSize.x * y), bytesEach, std::back_inserter(cut));
        }
    }
    return cut;
}

} // namespace

bool TerrainData::HasChunk(Point2 chunk) const {
    return chunk.x >= 0 && chunk.y >= 0 && chunk.x < NumChunks().x && chunk.y < NumChunks().y;
}

std::optional<Point2> TerrainData::ChunkOf(Point2 tile) const {
    const Point2 chunk = tile / ChunkSide;
    // The signs are tested on the tile itself, since integer division rounds toward zero and would
    // put -1 in chunk 0.
    return tile.x >= 0 && tile.y >= 0 && HasChunk(chunk) ? std::optional(chunk) : std::nullopt;
}

std::optional<uint8_t> TerrainData::BiomeAt(Point2 tile) const {
    const bool onIsland = tile.x >= 0 && tile.y >= 0 && tile.x < Width && tile.y < Height;
    // A tile off the island gets the index just past the end, so the one test below covers it and
    // a map that is too short. In a map 100 wide, tile (3, 2) has index 203.
    const size_t index = onIsland ? static_cast<size_t>(tile.x) + static_cast<size_t>(Width) * tile.y : Biomes.size();
    return index < Biomes.size() ? std::optional(Biomes[index]) : std::nullopt;
}

std::optional<float> TerrainData::TileMinDepth(Point2 tile, const Terrain::WaterDepth::Rules& rules) const {
    if (!BiomeAt(tile)) return std::nullopt;
    const auto depthAt = [this, &rules](Point2 corner) {
        // Corner rows are Width + 1 long: in a map 100 wide, corner (3, 2) has index 205. The
        // river value is the last byte of the corner's record, and a corner without data counts as
        // 0.
        const size_t index = static_cast<size_t>(corner.x) + static_cast<size_t>(Width + 1) * corner.y;
        const size_t river = index * RiverBytesPerCorner + RiverBytesPerCorner - 1;
        return Terrain::WaterDepth::AtCorner(index < Ocean.size() ? Ocean[index] : 0,
                                             river < Rivers.size() ? Rivers[river] : 0, rules);
    };
    return std::min(
        {depthAt(tile), depthAt(tile + Point2(1, 0)), depthAt(tile + Point2(0, 1)), depthAt(tile + Point2(1, 1))});
}

std::unordered_map<Point2, Bytes> TerrainData::LandmarksByChunk() const {
    const auto landmarks = LandmarkInfo::FromBytes(Landmarks);
    if (!landmarks) {
        Log::Error(Concat("Invalid byte size: ", Landmarks.size()));
        return {};
    }
    std::unordered_map<Point2, Bytes> byChunk;
    size_t outside = 0;
    auto record = Landmarks.begin();
    for (const auto& landmark : *landmarks) {
        if (const auto chunk = ChunkOf(landmark.Tile()))
            std::copy_n(record, LandmarkInfo::RawLandmarkDataSize, std::back_inserter(byChunk[*chunk]));
        else
            ++outside;
        // The raw bytes are walked in step with the parsed landmarks, so this must also step past
        // those left out.
        record += LandmarkInfo::RawLandmarkDataSize;
    }
    if (outside > 0) Log::Error(Concat("The island leaves out ", outside, " landmarks beyond its last whole chunk"));
    return byChunk;
}

Point2 TerrainData::EntryPoint() const {
    const auto& points = Info.EntryPoints;
    // Without a usable entry point the middle of the map serves: (50, 40) for 100 by 80.
    return !points.empty() && points[0].size() >= 2 ? Point2(points[0][0], points[0][1]) : Point2(Width, Height) / 2;
}

std::string TerrainData::InfoAsJson() const {
    return Json::Write(Info);
}

Bytes TerrainData::GetChunkBiomes(Point2 chunk) const {
    return CopyChunk(Biomes, {Width, Height}, 1, chunk, 1);
}

Bytes TerrainData::GetChunkOcean(Point2 chunk) const {
    return CopyChunk(Ocean, {Width + 1, Height + 1}, 1, chunk, 0);
}

Bytes TerrainData::GetChunkRiver(Point2 chunk) const {
    return CopyChunk(Rivers, {Width + 1, Height + 1}, RiverBytesPerCorner, chunk, 0);
}

} // namespace Tarvish::Offline

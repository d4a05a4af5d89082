// What is known about the island as a whole. It is fetched at every login, before the island is shown.
#pragma once

#include "data/terrain/TerrainInfoJson.h"
#include "engine/base/Callback.h"

#include <map>

namespace Tarvish {

class TerrainMeta {
public:
    static constexpr int MinTileCount = 64;
    static constexpr int MaxTileCount = 2048;

    /// Tiles and chunks along a side.
    static inline int TileCount = 0;
    static inline int ChunkCount = 0;
    /// The names by which the scene's components choose the island's look.
    static inline std::string LakeType, RiverType, OceanType, TileSet, ColorSet;
    static inline std::vector<LandmarkInfo> GlobalLandmarks;
    static inline std::vector<Indicator> Indicators;

    static void Load(const std::string& terrainId, Callback<> succeeded, Callback<void(const std::string&)> failed);
    /// False, keeping all but the tile count, when the island's size is out of bounds.
    static bool Apply(const TerrainInfoJson& info);
    static void Reset();

    /// The asset path of a landmark's model; empty for an unknown id.
    static std::string GetLandmarkPrefab(uint16_t id);
    static uint16_t GetOrAddLandmarkId(const std::string& path);
    static bool IsGlobalLandmark(uint16_t id);
    static bool HasGlobalIndicator(int entityType, Point2 tile);

private:
    static inline std::map<uint16_t, std::string> LandmarkDict;
};

} // namespace Tarvish

// The document that describes an island, as the gateway serves it. Every member may be absent.
#pragma once

#include "data/terrain/TileRecords.h"

#include <string>

namespace Tarvish {

/// Names the model of a landmark id.
struct LandmarkLibrary {
    int Id = 0;
    std::string Prefab;

    SNAKE_FIELDS(Id, Prefab)
};

/// An object that the map always shows.
struct Indicator {
    std::vector<int> Tile;
    int EntityType = 0;

    FIELDS(Tile, EntityType)
};

struct TerrainInfoJson {
    /// Width and height.
    std::vector<int> TileCount;
    bool IsColdOcean = false;
    /// Style codes, which count only where the name below is empty.
    int LakeType = 0, RiverType = 0, OceanType = 0;
    std::string LakeBiome, RiverBiome, OceanBiome;
    std::string RegionTemplate;
    std::string TileSet, ColorSet;
    std::vector<std::vector<int>> EntryPoints;
    std::vector<LandmarkLibrary> Landmarks;
    std::optional<std::vector<LandmarkInfo>> GlobalLandmarks;
    std::vector<Indicator> Indicators;
    /// The first and the last hour of the island's day.
    std::vector<int> TimeZone;

    SNAKE_FIELDS(TileCount, IsColdOcean, LakeType, RiverType, OceanType, LakeBiome, RiverBiome, OceanBiome,
                 RegionTemplate, TileSet, ColorSet, EntryPoints, Landmarks, GlobalLandmarks, Indicators, TimeZone)
};

} // namespace Tarvish

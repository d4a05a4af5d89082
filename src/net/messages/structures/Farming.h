// The records of planting and tending crops.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Asks which crop booster the chosen fertiliser items would give the farm. Answered by ExpectedCropBooster.
struct GetExpectedCropBooster {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(37123, EntityId, Tile, ItemIds)
};

/// Fertilises a farm with the chosen items. Answered by Timer or EnergyWarning.
struct FertilizePlant {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(3711, EntityId, Tile, ItemIds)
};

/// Answered by OK.
struct GrowRapidly {
    std::string EntityId;
    Point2 Tile;
    RECORD(3712, EntityId, Tile)
};

/// Plants a seed item in a farm. Answered by Timer.
struct PlantSeed {
    std::string EntityId;
    Point2 Tile;
    std::string SeedItemId;
    RECORD(3806, EntityId, Tile, SeedItemId)
};

/// Answered by SprinkledInfo, Timer or OK.
struct Sprinkle {
    std::string EntityId;
    Point2 Tile;
    RECORD(37121, EntityId, Tile)
};

struct UprootPlant {
    std::string EntityId;
    Point2 Tile;
    RECORD(3807, EntityId, Tile)
};

struct WaterPlant {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(3710, EntityId, Tile, ItemIds)
};

// ---- Answers and notices ----

/// The answer to GetExpectedCropBooster.
struct ExpectedCropBooster {
    std::string CropBooster;
    int BoosterLevel = 0;
    RECORD(37124, CropBooster, BoosterLevel)
};

/// The answer to Sprinkle.
struct SprinkledInfo {
    std::vector<Point2> FertilizedTiles;
    RECORD(37122, FertilizedTiles)
};

// ---- Part of the protocol, but not used by this client ----

struct OccupyGardenGrid {
    NESTED_RECORD()
};

} // namespace Tarvish::Messages

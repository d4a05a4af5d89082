// The records of building, remodelling and demolishing structures.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "core/values/Gauge.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct ArtifactPreview {
    Point2 Size;
    Shared::Etc::Rotation Rotation{};
    ArtifactDisplay Display;
    bool IsModular = false;
    RECORD(2313, Size, Rotation, Display, IsModular)
};

// ---- Requests ----

/// Asks for the materials of a structure. Answered by ArtifactMaterials.
struct GetArtifact {
    std::string EntityId;
    Point2 Tile;
    RECORD(2018, EntityId, Tile)
};

/// Builds a structure with a tool. Answered by Timer or EnergyWarning.
struct BuildArtifact {
    std::string EntityId;
    Point2 Tile;
    std::string ToolItemId;
    RECORD(2090, EntityId, Tile, ToolItemId)
};

struct CompleteArtifact {
    std::string EntityId;
    Point2 Tile;
    RECORD(2094, EntityId, Tile)
};

/// Asks to demolish a structure. Answered by Destructing.
struct DestructArtifact {
    std::string EntityId;
    Point2 Tile;
    RECORD(2051, EntityId, Tile)
};

/// Asks what the chosen materials would make of a structure. Answered by BuildEstimation.
struct EstimateBuild {
    std::string EntityId;
    Point2 Tile;
    std::string ToolId;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    RECORD(2414, EntityId, Tile, ToolId, Materials)
};

/// Answered by BuildEstimation.
struct EstimateRemodeling {
    std::string EntityId;
    Point2 Tile;
    std::string ToolId;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    RECORD(2413, EntityId, Tile, ToolId, Materials)
};

struct ExtendFloor {
    std::string EntityId;
    Point2 Tile;
    bool WithRoof = false;
    RECORD(25565, EntityId, Tile, WithRoof)
};

/// Helps with a structure in post-processing. Answered by HelpedPostprocess.
struct HelpPostprocess {
    std::string EntityId;
    Point2 Tile;
    RECORD(2442, EntityId, Tile)
};

/// Reserves the site of a structure about to be built. Answered by Occupied or Timer.
struct OccupyArtifactSite {
    std::optional<std::string> BlueprintId;
    std::optional<std::string> ItemId;
    Point2 Tile;
    std::optional<int> Floor;
    Point2 Size;
    std::optional<int> Stories;
    Shared::Etc::Rotation Rotation{};
    std::string ModularEntityId;
    RECORD(2057, BlueprintId, ItemId, Tile, Floor, Size, Stories, Rotation, ModularEntityId)
};

/// Puts materials into a building site.
struct PutMaterialsIntoArtifact {
    std::string EntityId;
    Point2 Tile;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    RECORD(2092, EntityId, Tile, Materials)
};

/// Remodels an artifact with the materials placed in its slots and a tool.
struct RemodelArtifact {
    std::string EntityId;
    Point2 Tile;
    std::string SlotId;
    OrderedMap<std::string, std::vector<std::string>> Materials;
    std::optional<std::string> ToolItemId;
    RECORD(2098, EntityId, Tile, SlotId, Materials, ToolItemId)
};

struct SkipPostprocess {
    std::string EntityId;
    Point2 Tile;
    int64_t Cost = 0;
    RECORD(2450, EntityId, Tile, Cost)
};

// ---- Answers and notices ----

struct ArtifactBuilt {
    std::string EntityId;
    std::string BuilderId;
    RECORD(2093, EntityId, BuilderId)
};

struct ArtifactCompleted {
    std::string EntityId;
    RECORD(2095, EntityId)
};

/// The answer to GetArtifact.
struct ArtifactMaterials {
    std::string EntityId;
    OrderedMap<std::string, std::vector<Item>> Materials;
    RECORD(2091, EntityId, Materials)
};

struct ArtifactPlaced {
    Point2 Tile;
    Point2 Size;
    std::optional<int> Floor;
    RECORD(3641, Tile, Size, Floor)
};

/// The answer to EstimateBuild or EstimateRemodeling.
struct BuildEstimation {
    int Level = 0;
    float Durability = 0;
    OrderedMap<std::string, int> Tags;
    int UnrevealedRareTagCount = 0;
    Messages::ArtifactPreview ArtifactPreview;
    RECORD(2415, Level, Durability, Tags, UnrevealedRareTagCount, ArtifactPreview)
};

/// The answer to DestructArtifact.
struct Destructing {
    float Duration = 0;
    uint8_t ToolType = 0;
    RECORD(2007, Duration, ToolType)
};

/// The answer to HelpPostprocess.
struct HelpedPostprocess {
    float Timedelta = 0;
    int LeftHelpableCount = 0;
    RECORD(2444, Timedelta, LeftHelpableCount)
};

/// The answer to OccupyArtifactSite. Unlike a Point2, the tile travels with its full width.
struct Occupied {
    std::string EntityId;
    int TileX = 0;
    int TileY = 0;
    std::optional<int> Floor;
    RECORD(301, EntityId, TileX, TileY, Floor)
};

// ---- Part of the protocol, but not used by this client ----

struct BuildingPart {
    OrderedMap<std::string, std::vector<Item>> Materials;
    Gauge Progress;
    NESTED_RECORD(Materials, Progress)
};

} // namespace Tarvish::Messages

// The records of structures packed into items.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "core/shared/Item.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The structure held by a capsule item.
struct ArtifactCapsule {
    std::string EntityId;
    std::string BlueprintId;
    int ArtifactLevel = 0;
    std::vector<Tag> Tags;
    std::vector<Messages::Performance> Performance;
    ArtifactDisplay Display;
    ArtifactState State;
    OrderedMap<std::string, LocalizedText> LookNames;
    std::optional<Point2> OccupySize;
    RECORD(3550, EntityId, BlueprintId, ArtifactLevel, Tags, Performance, Display, State, LookNames, OccupySize)
};

/// One structure in a package.
struct PackedArtifact {
    std::string EntityId;
    std::string BlueprintId;
    int ArtifactLevel = 0;
    std::vector<Tag> Tags;
    std::vector<Messages::Performance> Performance;
    ArtifactDisplay Display;
    ArtifactState State;
    OrderedMap<std::string, LocalizedText> LookNames;
    std::optional<Point2> OccupySize;
    NESTED_RECORD(EntityId, BlueprintId, ArtifactLevel, Tags, Performance, Display, State, LookNames, OccupySize)
};

/// The content of a package item.
struct ArtifactPackage {
    int Size = 0;
    Shared::Item::PackageStatus Status{};
    std::vector<PackedArtifact> Artifacts;
    RECORD(3694, Size, Status, Artifacts)
};

// ---- Requests ----

/// Packs a structure into a capsule item. Answered by Timer.
struct CapsulateArtifact {
    std::string EntityId;
    Point2 Tile;
    RECORD(4020, EntityId, Tile)
};

/// Asks what packing a structure into a capsule costs. Answered by Cost.
struct GetCapsulatingCost {
    std::string EntityId;
    Point2 Tile;
    RECORD(4022, EntityId, Tile)
};

/// Places a structure held in a capsule item. Answered by Timer.
struct PlaceCapsulatedArtifact {
    std::string ItemId;
    Point2 Tile;
    std::optional<int> Floor;
    Shared::Etc::Rotation Rotation{};
    RECORD(4021, ItemId, Tile, Floor, Rotation)
};

// ---- Answers and notices ----

struct ArtifactCapsulated {
    Point2 Tile;
    std::optional<int> Floor;
    Point2 Size;
    RECORD(3640, Tile, Floor, Size)
};

// ---- Part of the protocol, but not used by this client ----

struct PackArtifact {
    std::string EntityId;
    Point2 Tile;
    RECORD(3772, EntityId, Tile)
};

struct FinishPacking {
    RECORD(3771)
};

struct StartPacking {
    int Size = 0;
    RECORD(3770, Size)
};

struct UnpackArtifact {
    std::string EntityId;
    Point2 Tile;
    Shared::Etc::Rotation Rotation{};
    RECORD(3773, EntityId, Tile, Rotation)
};

} // namespace Tarvish::Messages

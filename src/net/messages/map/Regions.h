// The records of regions (islands) and places on them.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Region.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The answer to GetRegion.
struct Region {
    std::string Id;
    std::string TerrainId;
    std::string TemplateId;
    Shared::Region::Role Role{};
    LocalizedText Name;
    double CreatedAt = 0;
    RECORD(2041, Id, TerrainId, TemplateId, Role, Name, CreatedAt)
};

/// The place of an entity.
struct EntityTile {
    Messages::Region Region;
    Point2 Tile;
    std::optional<std::string> EntityId;
    LocalizedText EntityName;
    NESTED_RECORD(Region, Tile, EntityId, EntityName)
};

struct RegionTile {
    Messages::Region Region;
    Point2 Tile;
    NESTED_RECORD(Region, Tile)
};

/// Answered by Region or Error.
struct GetRegion {
    std::string RegionId;
    RECORD(2120, RegionId)
};

/// After is the number of seconds until the island disappears.
struct RegionExpirationAlarm {
    float After = 0;
    RECORD(2423, After)
};

/// After is the number of seconds until the player is taken to the return point.
struct RegionExpired {
    float After = 0;
    RECORD(2424, After)
};

struct RegionMovedByExpiration {
    RECORD(2425)
};

} // namespace Tarvish::Messages

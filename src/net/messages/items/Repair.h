// The records of repairing items and structures.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/items/Wallet.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Repairs a placed object with repair-kit items.
struct RepairArtifact {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> KitItemIds;
    RECORD(2055, EntityId, Tile, KitItemIds)
};

/// Repairs a placed object at once for a price.
struct RepairImmediate {
    std::string EntityId;
    Point2 Tile;
    Messages::Cost Cost;
    RECORD(2056, EntityId, Tile, Cost)
};

struct RepairItem {
    std::string ItemId;
    std::vector<std::string> KitItemIds;
    RECORD(3717, ItemId, KitItemIds)
};

// ---- Part of the protocol, but not used by this client ----

struct GetRepairImmediateCost {
    std::string EntityId;
    Point2 Tile;
    RECORD(417980, EntityId, Tile)
};

} // namespace Tarvish::Messages

// The records of warehouses and their sections.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/items/Items.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One named section of a warehouse and its fill.
struct InventorySectionInfos {
    std::string SectionName;
    int UsedSize = 0;
    int MaxSize = 0;
    NESTED_RECORD(SectionName, UsedSize, MaxSize)
};

// ---- Requests ----

/// Puts the given items into a section of a warehouse structure.
struct AddItemsToWarehouse {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    std::vector<std::string> ItemIds;
    RECORD(3690, EntityId, Tile, SectionName, ItemIds)
};

struct MakeSection {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    RECORD(3686, EntityId, Tile, SectionName)
};

/// Moves the given items from one section of a warehouse structure to another.
struct MoveItemsInWarehouse {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    std::string SourceSectionName;
    std::string TargetSectionName;
    RECORD(3685, EntityId, Tile, ItemIds, SourceSectionName, TargetSectionName)
};

/// Takes items out of one section of a warehouse.
struct PopItemsFromWarehouse {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    std::vector<std::string> ItemIds;
    RECORD(3691, EntityId, Tile, SectionName, ItemIds)
};

struct RenameWarehouseSection {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    std::string NewName;
    RECORD(3696, EntityId, Tile, SectionName, NewName)
};

/// Removes a named section of the warehouse.
struct RemoveSection {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    RECORD(3687, EntityId, Tile, SectionName)
};

/// Stores the order of the items of a warehouse section.
struct SetSectionItemOrder {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    std::vector<std::string> ItemOrder;
    RECORD(3689, EntityId, Tile, SectionName, ItemOrder)
};

/// Asks for the items of one section of a warehouse structure. Answered by SectionItems.
struct GetSectionItems {
    std::string EntityId;
    Point2 Tile;
    std::string SectionName;
    RECORD(3692, EntityId, Tile, SectionName)
};

/// Stores the order of a warehouse's sections.
struct SetSectionOrder {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> SectionOrder;
    RECORD(3688, EntityId, Tile, SectionOrder)
};

/// Answered by Warehouse.
struct GetWarehouse {
    std::string EntityId;
    Point2 Tile;
    RECORD(3683, EntityId, Tile)
};

// ---- Answers and notices ----

/// The answer to GetSectionItems.
struct SectionItems {
    std::vector<Item> Items;
    std::vector<std::string> ItemOrder;
    RECORD(3693, Items, ItemOrder)
};

/// Carries one change: a section was added, renamed (old name, new name) or removed.
struct SectionUpdated {
    std::string EntityId;
    Point2 Tile;
    std::optional<InventorySectionInfos> Added;
    std::optional<std::string> Removed;
    std::optional<std::pair<std::string, std::string>> Renamed;
    RECORD(5298430, EntityId, Tile, Added, Removed, Renamed)
};

struct Warehouse {
    std::string EntityId;
    std::vector<InventorySectionInfos> SectionInfos;
    RECORD(3684, EntityId, SectionInfos)
};

struct WarehouseUpdated {
    std::string EntityId;
    std::vector<Item> Items;
    std::vector<std::string> RemovedItemIds;
    std::optional<std::vector<std::string>> ItemOrder;
    std::optional<Messages::ProtectedItems> ProtectedItems;
    std::string SectionName;
    int UsedSize = 0;
    int MaxSize = 0;
    RECORD(114, EntityId, Items, RemovedItemIds, ItemOrder, ProtectedItems, SectionName, UsedSize, MaxSize)
};

} // namespace Tarvish::Messages

// The records of the contents of bags, storages and pets.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/items/Items.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/structures/PropKey.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Drops items from the bag or, when a source is given, from a storage, a pet or a warehouse section.
struct DumpItems {
    std::optional<PropKey> SourceProp;
    std::optional<std::string> SourcePetEntityId;
    std::optional<std::string> SectionName;
    std::vector<std::string> ItemIds;
    std::optional<Point2> Tile;
    std::optional<int> Floor;
    RECORD(16, SourceProp, SourcePetEntityId, SectionName, ItemIds, Tile, Floor)
};

struct GetInventory {
    std::optional<PropKey> Target;
    RECORD(2010, Target)
};

/// The order of the items after the player rearranged them; without a target, of the player's own bag.
struct InventoryOrder {
    std::optional<PropKey> TargetArtifact;
    std::vector<std::string> ItemOrder;
    RECORD(15, TargetArtifact, ItemOrder)
};

struct LockOrUnlockItems {
    bool Lock = false;
    std::vector<std::string> ItemIds;
    RECORD(3497, Lock, ItemIds)
};

/// Answered by PetInventory.
struct GetPetInventory {
    std::string EntityId;
    RECORD(49823, EntityId)
};

/// Puts items into a storage.
struct PutInItem {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(2434, EntityId, Tile, ItemIds)
};

struct PutInItemsIntoPet {
    std::string PetId;
    std::vector<std::string> ItemIds;
    RECORD(806, PetId, ItemIds)
};

/// Takes items out of the container at a tile.
struct TakeOutItem {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(2435, EntityId, Tile, ItemIds)
};

struct TakeOutItemsFromPet {
    std::string PetId;
    std::vector<std::string> ItemIds;
    RECORD(807, PetId, ItemIds)
};

/// Answered by StartTimer or OK.
struct UseItem {
    std::string ItemId;
    bool Accept = false;
    RECORD(17, ItemId, Accept)
};

// ---- Answers and notices ----

struct AskEatFoodOverrideStatusEffect {
    std::string ItemId;
    RECORD(282001, ItemId)
};

struct InventoryItems {
    std::string EntityId;
    std::vector<Item> Items;
    RECORD(107, EntityId, Items)
};

struct ProtectedItems {
    std::vector<std::string> ItemIds;
    RECORD(235489, ItemIds)
};

struct InventoryInfos {
    std::string EntityId;
    int MaxSize = 0;
    std::vector<std::string> LockedItemIds;
    std::vector<std::string> ItemOrder;
    Messages::ProtectedItems ProtectedItems;
    RECORD(109, EntityId, MaxSize, LockedItemIds, ItemOrder, ProtectedItems)
};

struct Inventory {
    std::string EntityId;
    Messages::InventoryItems InventoryItems;
    Messages::InventoryInfos InventoryInfos;
    std::optional<Messages::Wallet> Wallet;
    RECORD(110, EntityId, InventoryItems, InventoryInfos, Wallet)
    SENT_BY_LOCAL_SERVER
};

/// A change of an inventory. Without ItemOrder the order stays as it is.
struct InventoryUpdated {
    std::string EntityId;
    std::vector<Item> Items;
    std::vector<std::string> RemovedItemIds;
    std::optional<std::vector<std::string>> ItemOrder;
    std::optional<Messages::ProtectedItems> ProtectedItems;
    RECORD(113, EntityId, Items, RemovedItemIds, ItemOrder, ProtectedItems)
    SENT_BY_LOCAL_SERVER
};

struct ItemExpired {
    OrderedMap<std::string, LocalizedText> ItemNames;
    RECORD(3714, ItemNames)
};

struct ItemUsed {
    std::string Motion;
    float Time = 0;
    LocalizedText Msg;
    RECORD(18, Motion, Time, Msg)
};

struct PetInventory {
    Inventory Inven;
    RECORD(574978, Inven)
};

// ---- Part of the protocol, but not used by this client ----

struct Dispenser {
    std::string EntityId;
    std::vector<Item> Items;
    NESTED_RECORD(EntityId, Items)
};

struct GetInventoryInfos {
    std::optional<PropKey> Target;
    RECORD(108, Target)
};

struct GetInventoryItems {
    std::optional<PropKey> Target;
    RECORD(106, Target)
};

} // namespace Tarvish::Messages

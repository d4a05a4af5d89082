// The records of sending items through cargo warpholes, and the clans' contest for them.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/items/Items.h"
#include "net/messages/map/Regions.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The receiving warphole.
struct CargoDestination {
    std::string RegionId;
    Point2 Tile;
    std::string EntityId;
    NESTED_RECORD(RegionId, Tile, EntityId)
};

struct ClanBattle {
    int Cycle = 0;
    double CycleSince = 0;
    double CycleUntil = 0;
    double CycleProtectionUntil = 0;
    int TunerCount = 0;
    float TunerStrength = 0;
    RECORD(2340978, Cycle, CycleSince, CycleUntil, CycleProtectionUntil, TunerCount, TunerStrength)
};

struct ClanBattleReward {
    float TaxRate = 0;
    int TotalTax = 0;
    int ReceivableTax = 0;
    RECORD(2340979, TaxRate, TotalTax, ReceivableTax)
};

/// One item on its way.
struct ReceivingItem {
    double WarpStartsAt = 0;
    double ReceivingAt = 0;
    Messages::Item Item;
    NESTED_RECORD(WarpStartsAt, ReceivingAt, Item)
};

// ---- Requests ----

struct ActivateCargoReceiver {
    std::string EntityId;
    Point2 Tile;
    RECORD(3811, EntityId, Tile)
};

/// Answered by CargoReceivers.
struct GetCargoReceivers {
    std::string EntityId;
    Point2 Tile;
    RECORD(3812, EntityId, Tile)
};

struct SetCargoWarpholeTaxRate {
    float Rate = 0;
    RECORD(3816, Rate)
};

struct CargoWarpholeTaxToClanFund {
    RECORD(3815)
};

struct OccupyCargoWarphole {
    std::string EntityId;
    Point2 Tile;
    RECORD(3819, EntityId, Tile)
};

struct ReceiveCargoImmediately {
    std::string EntityId;
    Point2 Tile;
    std::string ItemId;
    RECORD(3823, EntityId, Tile, ItemId)
};

/// Asks for the items that the cargo warphole has received. Answered by ReceivedItems.
struct GetReceivedItems {
    std::string EntityId;
    Point2 Tile;
    RECORD(3809, EntityId, Tile)
};

/// Sends items through a cargo warphole. Answered by CargoReceiver.
struct SendCargo {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    CargoDestination Destination;
    RECORD(3814, EntityId, Tile, ItemIds, Destination)
};

// ---- Answers and notices ----

/// The answer to SendCargo.
struct CargoReceiver {
    Messages::Region Region;
    Point2 Tile;
    std::string EntityId;
    int UsingSize = 0;
    int MaxSize = 0;
    RECORD(103495712, Region, Tile, EntityId, UsingSize, MaxSize)
};

/// The answer to GetCargoReceivers.
struct CargoReceivers {
    std::optional<CargoReceiver> PrivateReceiver;
    std::optional<CargoReceiver> ClanReceiver;
    int CostPerSize = 0;
    RECORD(3813, PrivateReceiver, ClanReceiver, CostPerSize)
};

/// The answer to CargoWarpholeTaxToClanFund.
struct ClanCargoWarphole {
    std::optional<RegionTile> Location;
    std::optional<double> OccupiedAt;
    std::optional<double> OccupiedUntil;
    std::optional<std::string> UnoccupiedBy;
    int MaxDefensedDays = 0;
    std::optional<ClanBattle> BattleInfo;
    ClanBattleReward RewardInfo;
    RECORD(3824, Location, OccupiedAt, OccupiedUntil, UnoccupiedBy, MaxDefensedDays, BattleInfo, RewardInfo)
};

/// The answer to GetReceivedItems.
struct ReceivedItems {
    std::vector<ReceivingItem> ReceivingItems;
    std::vector<Item> _ReceivedItems;
    int UsingSize = 0;
    int MaxSize = 0;
    RECORD(3810, ReceivingItems, _ReceivedItems, UsingSize, MaxSize)
};

// ---- Part of the protocol, but not used by this client ----

struct GetCargoWarpholeDefenseReward {
    RECORD(3825)
};

} // namespace Tarvish::Messages

// The records of sea routes and sailing between islands.
#pragma once

#include "core/collections/PairHash.h"
#include "core/maths/Point2.h"
#include "core/shared/Region.h"
#include "core/values/Money.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// A region that can be travelled to, with its price.
struct Route {
    std::string RegionId;
    std::optional<Money> Price;
    NESTED_RECORD(RegionId, Price)
};

struct ArchipelagoRoute {
    int Level = 0;
    Shared::Region::Biome Biome{};
    int UnstableFactor = 0;
    std::optional<std::string> ArchipelagoId;
    std::optional<std::vector<Route>> IncludedRoutes;
    std::optional<std::pair<std::string, bool>> PrerequisiteQuest;
    bool IsEpic = false;
    std::optional<std::string> EpicRegionId;
    std::optional<std::string> EpicWarpSiloRegionId;
    NESTED_RECORD(Level, Biome, UnstableFactor, ArchipelagoId, IncludedRoutes, PrerequisiteQuest, IsEpic, EpicRegionId,
                  EpicWarpSiloRegionId)
};

// ---- Requests ----

/// Answered by ResultCheckUnstableItem.
struct CheckUnstableItem {
    RECORD(1590123)
};

struct RecommendPersonalRegion {
    std::optional<std::string> TemplateId;
    RECORD(3002, TemplateId)
};

/// Asks at a port entity for a region of a role and template. Answered by Region.
struct RecommendRegion {
    std::string EntityId;
    Point2 Tile;
    std::optional<Shared::Region::Role> Role;
    std::optional<std::string> TemplateId;
    RECORD(3001, EntityId, Tile, Role, TemplateId)
};

/// Asks for the sea route of the archipelago from a structure.
struct GetRouteOfArchipelago {
    std::string EntityId;
    Point2 Tile;
    RECORD(20301, EntityId, Tile)
};

/// Asks for the sea routes from a structure.
struct GetRoutes {
    std::string EntityId;
    Point2 Tile;
    RECORD(2030, EntityId, Tile)
};

/// Asks for the party's sea routes from a structure.
struct GetRoutesOfParty {
    std::string EntityId;
    Point2 Tile;
    RECORD(20300, EntityId, Tile)
};

/// Asks to sail back, naming an entity and its tile.
struct SailingBack {
    std::string EntityId;
    Point2 Tile;
    RECORD(3130, EntityId, Tile)
};

/// Answered by SailingBackCost.
struct GetSailingBackCost {
    RECORD(3110)
};

/// Answered by RecommendedStableRegions.
struct RecommendStableRegions {
    RECORD(5792841)
};

struct TravelByRegion {
    std::string EntityId;
    Point2 Tile;
    std::string RegionId;
    std::optional<std::string> PartierId;
    RECORD(2029, EntityId, Tile, RegionId, PartierId)
};

/// Travels from a port to a neighbouring region of the archipelago.
struct TravelByRegionInArchipelago {
    std::string EntityId;
    Point2 Tile;
    std::string RegionId;
    RECORD(2054, EntityId, Tile, RegionId)
};

struct TravelToRandomPersonalRegion {
    RECORD(20314)
};

struct TravelToStableRegion {
    std::string RegionId;
    RECORD(20321235, RegionId)
};

struct Withdraw {
    std::string EntityId;
    Point2 Tile;
    RECORD(2028, EntityId, Tile)
};

// ---- Answers and notices ----

/// The cleared unstable factor by level and biome.
struct ClearedUnstableFactors {
    OrderedMap<std::pair<int, Shared::Region::Biome>, int, PairHash> _ClearedUnstableFactors;
    RECORD(240000, _ClearedUnstableFactors)
};

/// The answer to RecommendStableRegions.
struct RecommendedStableRegions {
    std::vector<Route> Routes;
    RECORD(5792842, Routes)
};

/// The answer to CheckUnstableItem.
struct ResultCheckUnstableItem {
    bool Result = false;
    int TotalUnstableCount = 0;
    RECORD(5197836, Result, TotalUnstableCount)
};

struct Routes {
    OrderedMap<Shared::Region::Role, OrderedMap<std::string, std::vector<Route>>> _Routes;
    std::vector<ArchipelagoRoute> ArchipelagoRoutes;
    RECORD(2032, _Routes, ArchipelagoRoutes)
};

struct RoutesOfArchipelago {
    std::vector<ArchipelagoRoute> ArchipelagoRoutes;
    RECORD(20320, ArchipelagoRoutes)
};

/// The answer to GetSailingBackCost.
struct SailingBackCost {
    int64_t Cost = 0;
    RECORD(3120, Cost)
};

// ---- Part of the protocol, but not used by this client ----

struct TravelByRegionTemplate {
    std::string EntityId;
    Point2 Tile;
    std::string RegionTemplateId;
    RECORD(2031, EntityId, Tile, RegionTemplateId)
};

} // namespace Tarvish::Messages

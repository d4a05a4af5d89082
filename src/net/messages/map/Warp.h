// The records of warping, and the points that a player returns to.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/map/Regions.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct WarpCost {
    Point2 Tile;
    int64_t Cost = 0;
    bool Prohibited = false;
    NESTED_RECORD(Tile, Cost, Prohibited)
};

// ---- Requests ----

struct ActivePersonalRegionWarphole {
    std::string EntityId;
    Point2 Tile;
    RECORD(3022, EntityId, Tile)
};

/// Makes a placed structure the player's home. Answered by OK.
struct SetAsHome {
    std::string EntityId;
    Point2 Tile;
    RECORD(2102, EntityId, Tile)
};

struct RemoveDeathPoint {
    RECORD(2034)
};

/// Answered by OK.
struct IsWarpholeAvailable {
    std::string EntityId;
    Point2 Tile;
    RECORD(3021, EntityId, Tile)
};

struct SetReturningPoint {
    Point2 Tile;
    RECORD(2105, Tile)
};

struct ReturnToCamp {
    RECORD(3462987)
};

struct ReturnToHome {
    RECORD(2100)
};

struct Warp {
    Point2 Tile;
    RECORD(2108, Tile)
};

struct WarpBack {
    RECORD(2110)
};

/// Answered by WarpCosts.
struct GetWarpBackCost {
    RECORD(2109)
};

/// Answered by WarpCosts.
struct GetWarpCosts {
    RECORD(2106)
};

/// Answered by WarpCosts.
struct GetWarpCostToNextRegion {
    RECORD(12033)
};

struct WarpToNextArchipelagoRegion {
    RECORD(2035)
};

struct WarpToPersonalRegion {
    std::string EntityId;
    Point2 Tile;
    RECORD(3023, EntityId, Tile)
};

struct WarpToPort {
    RECORD(9081241)
};

struct WarpToUrbanRegion {
    std::string EntityId;
    Point2 Tile;
    RECORD(3024, EntityId, Tile)
};

// ---- Answers and notices ----

struct Points {
    std::optional<EntityTile> HomePoint;
    RegionTile ReturningPoint;
    std::optional<RegionTile> DeathPoint;
    std::optional<RegionTile> LastReturnPoint;
    std::optional<RegionTile> CampPoint;
    RECORD(2033, HomePoint, ReturningPoint, DeathPoint, LastReturnPoint, CampPoint)
};

/// The answer to GetWarpCosts, GetWarpBackCost or GetWarpCostToNextRegion.
struct WarpCosts {
    std::vector<WarpCost> Costs;
    RECORD(2107, Costs)
};

} // namespace Tarvish::Messages

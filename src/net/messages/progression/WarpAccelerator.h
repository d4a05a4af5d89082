// The records of warp accelerators.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Accelerator.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Acquired is the amount and the limit of the period that ends at RefreshAt.
struct LimitedAcquisition {
    std::pair<int, int> Acquired;
    double RefreshAt = 0;
    NESTED_RECORD(Acquired, RefreshAt)
};

struct WarpAccelerator {
    Shared::Accelerator::AcceleratorStatus Status{};
    std::optional<double> StatusSince;
    std::optional<double> StatusUntil;
    int CurrentPhase = 0;
    std::optional<int> CurrentWave;
    std::optional<int> CurrentMaxWave;
    std::optional<int> RemainAnimals;
    /// None calls everyone; an empty list, no one yet.
    std::optional<std::vector<std::string>> Participants;
    NESTED_RECORD(Status, StatusSince, StatusUntil, CurrentPhase, CurrentWave, CurrentMaxWave, RemainAnimals,
                  Participants)
};

// ---- Requests ----

/// Starts the warp acceleration of a structure.
struct Accelerate {
    std::string EntityId;
    Point2 Tile;
    RECORD(21112512, EntityId, Tile)
};

/// Joins the warp acceleration of a structure once the player has accepted the Cost.
struct ParticipateAcceleration {
    std::string EntityId;
    Point2 Tile;
    RECORD(21112513, EntityId, Tile)
};

/// Asks for the rewards of an accelerator entity on a tile.
struct ReceiveAcceleratorRewards {
    std::string EntityId;
    Point2 Tile;
    RECORD(21112514, EntityId, Tile)
};

/// Asks the price of warp acceleration before it sends Accelerate or ParticipateAcceleration. Answered by Cost.
struct GetWarpAcceleratorCost {
    RECORD(21112519)
};

// ---- Answers and notices ----

struct WarpAcceleratorAcquisition {
    LimitedAcquisition WarpMatter;
    RECORD(21112518, WarpMatter)
};

struct WarpAcceleratorInfo {
    std::string EntityId;
    Point2 Tile;
    WarpAccelerator Warpaccelerator;
    RECORD(21112515, EntityId, Tile, Warpaccelerator)
};

struct WarpAcceleratorsInRegion {
    std::optional<std::vector<WarpAcceleratorInfo>> Warpaccelerators;
    RECORD(21112516, Warpaccelerators)
};

} // namespace Tarvish::Messages

// The records of death, resuscitation and revival.
#pragma once

#include "core/maths/Point2.h"
#include "core/maths/WorldPosition.h"
#include "core/values/Money.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Accepts the resuscitation that another player offers.
struct ConfirmResurrection {
    std::string HelperEntityId;
    RECORD(56238474, HelperEntityId)
};

/// A step of a resuscitation, shown when the buffered server time reaches the frame's time.
struct PlayerCPR {
    double SentAt = 0;
    std::string RescuerId;
    std::string TargetId;
    std::string State;
    RECORD(1001, SentAt, RescuerId, TargetId, State)
};

/// Reports a finished resuscitation of another player with its score.
struct Resurrect {
    std::string EntityId;
    float Score = 0;
    RECORD(132, EntityId, Score)
};

/// Sets the items offered as a reward to a player who resurrects this one.
struct SetResurrectionRewards {
    std::vector<std::string> ItemIds;
    RECORD(133, ItemIds)
};

/// Asks for the player's revival, at a warphole when WarpholeTile is given.
struct Revive {
    std::optional<Point2> WarpholeTile;
    RECORD(2101, WarpholeTile)
};

/// Paid with the voucher, when one is given.
struct ReviveImmediately {
    std::optional<std::string> VoucherId;
    RECORD(210201, VoucherId)
};

// ---- Answers and notices ----

struct EntityDied {
    std::string EntityId;
    double At = 0;
    RECORD(119, EntityId, At)
};

struct EntityRescueRequested {
    std::string EntityId;
    double At = 0;
    RECORD(119911, EntityId, At)
};

struct EntityRevived {
    std::string EntityId;
    double At = 0;
    RECORD(119119, EntityId, At)
};

struct ResurrectionReady {
    std::string HelperEntityId;
    double ValidUntil = 0;
    std::vector<std::string> RewardItemIds;
    RECORD(56238473, HelperEntityId, ValidUntil, RewardItemIds)
};

// ---- Part of the protocol, but not used by this client ----

struct RespawnPoint {
    uint8_t Id = 0;
    WorldPosition Position;
    NESTED_RECORD(Id, Position)
};

struct Revived {
    RECORD(131)
};

struct GetReviveImmediatelyInfo {
    RECORD(210101)
};

struct ReviveImmediatelyInfo {
    int UsedCount = 0;
    Money TotalCost;
    RECORD(210102, UsedCount, TotalCost)
};

} // namespace Tarvish::Messages

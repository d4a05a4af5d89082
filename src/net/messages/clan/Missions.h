// The records of the factions' missions.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Faction.h"
#include "net/messages/shop/Rewards.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct MissionToDo {
    std::string Id;
    Shared::Faction::MissionTodoType Type{};
    LocalizedText Label;
    Shared::Faction::MissionTodoOrder Order{};
    int Progress = 0;
    int GoalCount = 0;
    LocalizedText Tooltip;
    std::optional<Point2> Destination;
    NESTED_RECORD(Id, Type, Label, Order, Progress, GoalCount, Tooltip, Destination)
};

/// A mission's bonus reward, how many are left of how many, and until when.
struct MissionBonusReward {
    RewardInfo Rewards;
    int LeftCount = 0;
    int MaxCount = 0;
    double ValidUntil = 0;
    NESTED_RECORD(Rewards, LeftCount, MaxCount, ValidUntil)
};

/// One mission of a faction.
struct Mission {
    std::string Id;
    std::string RegionId;
    Shared::Faction::FactionType Faction{};
    LocalizedText Subject;
    LocalizedText Description;
    std::vector<MissionToDo> Todos;
    std::optional<RewardInfo> Reward;
    std::optional<MissionBonusReward> BonusReward;
    std::optional<double> StartedAt;
    std::optional<int> TimeLimit;
    NESTED_RECORD(Id, RegionId, Faction, Subject, Description, Todos, Reward, BonusReward, StartedAt, TimeLimit)
};

// ---- Requests ----

/// Asks the server to check whether a sequence mission is cleared. Answered by SequenceMissionCleared.
struct CheckSequenceMissionCleared {
    std::string MissionId;
    RECORD(3631, MissionId)
};

struct AcceptMission {
    std::string EntityId;
    Point2 Tile;
    std::string MissionId;
    RECORD(3623, EntityId, Tile, MissionId)
};

/// Gives up a mission. Answered by OK.
struct CancelMission {
    std::string MissionId;
    RECORD(3624, MissionId)
};

/// Asks at a faction entity for a mission of a faction at once.
struct RecommendMissionImmediately {
    std::string EntityId;
    Point2 Tile;
    Shared::Faction::FactionType FactionType{};
    RECORD(3629, EntityId, Tile, FactionType)
};

struct GetMissions {
    RECORD(3620)
};

/// Asks for missions at a faction entity.
struct RecommendMissions {
    std::string EntityId;
    Point2 Tile;
    RECORD(3621, EntityId, Tile)
};

/// Recharges the mission shuffle count at a faction entity.
struct RechargeMissionShuffleCount {
    std::string EntityId;
    Point2 Tile;
    RECORD(3626, EntityId, Tile)
};

/// Asks what recharging a faction's mission shuffles costs. Answered by Costs.
struct GetRechargeShuffleCost {
    Shared::Faction::FactionType FactionType{};
    RECORD(3625, FactionType)
};

/// Asks what an immediate mission recommendation costs. Answered by Costs.
struct GetRecommendMissionCost {
    Shared::Faction::FactionType FactionType{};
    RECORD(3628, FactionType)
};

/// Asks for a new set of a faction's missions at a structure. Answered by MissionInfos.
struct ShuffleMission {
    std::string EntityId;
    Point2 Tile;
    Shared::Faction::FactionType FactionType{};
    RECORD(3627, EntityId, Tile, FactionType)
};

struct SkipTutorialMission {
    std::string MissionId;
    RECORD(3633, MissionId)
};

// ---- Answers and notices ----

/// The answer to ShuffleMission, RechargeMissionShuffleCount or RecommendMissions.
struct MissionInfos {
    std::vector<Mission> Missions;
    OrderedMap<Shared::Faction::FactionType, double> MissionActivatesAt;
    std::optional<OrderedMap<Shared::Faction::FactionType, LocalizedText>> RecommendFailReasons;
    uint8_t ShuffleCount = 0;
    std::optional<double> ShuffleAt;
    RECORD(3622, Missions, MissionActivatesAt, RecommendFailReasons, ShuffleCount, ShuffleAt)
};

/// The answer to CheckSequenceMissionCleared.
struct SequenceMissionCleared {
    std::string MissionId;
    bool Cleared = false;
    RECORD(3632, MissionId, Cleared)
};

// ---- Part of the protocol, but not used by this client ----

struct MissionNotAcceptable {
    RECORD(3630)
};

} // namespace Tarvish::Messages

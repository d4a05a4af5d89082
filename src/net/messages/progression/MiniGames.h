// The records of the punching machine and the dance game.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One row of a leaderboard.
struct LeaderboardContent {
    std::string UserId;
    double At = 0;
    std::optional<int> Damage;
    NESTED_RECORD(UserId, At, Damage)
};

struct Leaderboard {
    std::vector<LeaderboardContent> Contents;
    NESTED_RECORD(Contents)
};

struct MiniGameDanceScore {
    float Score = 0;
    RECORD(4625400, Score)
};

struct MiniGameDanceStarted {
    RECORD(4625401)
};

struct GetPunchMachineLeaderboard {
    std::string EntityId;
    Point2 Tile;
    RECORD(785103, EntityId, Tile)
};

struct PunchMachineLeaderboards {
    Leaderboard RegionRecentLeaderboard;
    Leaderboard RegionTotalLeaderboard;
    Leaderboard GlobalLeaderboard;
    std::optional<LeaderboardContent> MyScore;
    RECORD(4625394, RegionRecentLeaderboard, RegionTotalLeaderboard, GlobalLeaderboard, MyScore)
};

// ---- Part of the protocol, but not used by this client ----

struct GetPunchMachineCost {
    RECORD(98241)
};

} // namespace Tarvish::Messages

// The records of the warp rush and its player-versus-player island.
#pragma once

#include "core/shared/Rank.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Leaves the warp-rush entry queue. Answered by OK.
struct S02DequeueEntree {
    RECORD(222202)
};

/// Joins the warp-rush entry queue. Answered by OK.
struct S02EnqueueEntree {
    RECORD(222201)
};

/// Asks for the lobby figures that S02LobbyInfo carries.
struct S02GetLobbyInfo {
    RECORD(222214)
};

struct S02Leave {
    RECORD(222221)
};

struct S02PVPRefresh {
    RECORD(222207)
};

// ---- Answers and notices ----

struct S02EntreeFailed {
    RECORD(222204)
};

struct S02EntreeInfo {
    int QueueCount = 0;
    double DepartureAt = 0;
    RECORD(222203, QueueCount, DepartureAt)
};

struct S02LobbyInfo {
    std::optional<std::pair<int, float>> WinRank;
    std::optional<std::pair<int, float>> PlayRank;
    std::optional<std::pair<int, float>> KillRank;
    std::optional<std::pair<int, float>> AverageKillRank;
    RECORD(222215, WinRank, PlayRank, KillRank, AverageKillRank)
};

struct S02PVPAnnounceLeave {
    RECORD(222208)
};

struct S02PVPDead {
    std::string VictimName;
    int VictimRank = 0;
    int VictimKillCount = 0;
    float VictimSurvivedTime = 0;
    std::optional<std::string> KillerName;
    std::optional<std::vector<std::string>> WeaponTags;
    RECORD(222209, VictimName, VictimRank, VictimKillCount, VictimSurvivedTime, KillerName, WeaponTags)
};

struct S02PVPFinish {
    int WinnerKillCount = 0;
    float WinnerSurvivedTime = 0;
    RECORD(222220, WinnerKillCount, WinnerSurvivedTime)
};

struct S02PVPKill {
    std::string VictimName;
    RECORD(222210, VictimName)
};

struct S02PVPStart {
    double GameStartAt = 0;
    double FirstPlayerEnteredAt = 0;
    RECORD(222205, GameStartAt, FirstPlayerEnteredAt)
};

struct S02PVPStatus {
    int RemainSurvivorCount = 0;
    RECORD(222206, RemainSurvivorCount)
};

struct S02RewardedRanking {
    OrderedMap<Shared::Rank::Category, std::vector<std::string>> Rewarded;
    RECORD(222232, Rewarded)
};

// ---- Part of the protocol, but not used by this client ----

struct S02GetRankReward {
    Shared::Rank::Category Category{};
    std::string Revision;
    RECORD(222230, Category, Revision)
};

struct S02GetRewardedRanking {
    RECORD(222231)
};

struct S02GetSupplyRewardStatus {
    RECORD(222211)
};

struct S02RewardStatus {
    int Level = 0;
    int Count = 0;
    int RewardedLevel = 0;
    NESTED_RECORD(Level, Count, RewardedLevel)
};

} // namespace Tarvish::Messages

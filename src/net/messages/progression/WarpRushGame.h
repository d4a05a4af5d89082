// The records of a running warp rush: its phase and survivors, the stones, the members, the stone spots and the
// stone tracks' reward levels. The server pushes them on a warp-rush island; the tracks also answer a request.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Season2.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/progression/WarpRush.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The state of the running game, pushed on entering its island and whenever it changes.
struct S02GameStatus {
    double StartedAt = 0; ///< 0 until the game has started.
    int PhaseNumber = 0;
    int TotalPlayerCount = 0;
    int RetiredPlayerCount = 0;
    RECORD(222240, StartedAt, PhaseNumber, TotalPlayerCount, RetiredPlayerCount)
};

/// The stones that the player holds on this island, and in all when the server tells it.
struct S02Resources {
    OrderedMap<Shared::Season2::ResourceType, int> Region;
    std::optional<OrderedMap<Shared::Season2::ResourceType, int>> Total;
    RECORD(222241, Region, Total)
};

/// Each stone track's level, its progress and the last level reward received: the answer to
/// S02GetSupplyRewardStatus, and pushed when it changes.
struct S02SupplyRewardStatus {
    OrderedMap<Shared::Season2::ResourceType, S02RewardStatus> Status;
    RECORD(222242, Status)
};

struct S02Member {
    std::string EntityId;
    Point2 Tile;
    double ExpiresAt = 0; ///< Server seconds after which an unseen member counts as gone.
    NESTED_RECORD(EntityId, Tile, ExpiresAt)
};

/// Everyone who takes part in the running game.
struct S02Members {
    std::vector<S02Member> Members;
    RECORD(222243, Members)
};

struct S02ResourceSpot {
    Shared::Season2::ResourceType ResourceType{};
    Point2 Tile;
    float RemainRatio = 0; ///< The share of the spot's stone that is left, in per cent.
    NESTED_RECORD(ResourceType, Tile, RemainRatio)
};

/// Spots whose stone was found or changed; a spot at 0 is used up.
struct S02ResourceSpots {
    std::vector<S02ResourceSpot> Spots;
    RECORD(222244, Spots)
};

/// A crater of this stone was warped away.
struct S02SurvivorRegionWarped {
    Shared::Season2::ResourceType ResourceType{};
    RECORD(222245, ResourceType)
};

/// The game is over for the player: the place reached and the stones gathered, Bravo, Alpha and a third number.
struct S02GameFinished {
    int Rank = 0;
    std::vector<int> Scores;
    RECORD(222246, Rank, Scores)
};

} // namespace Tarvish::Messages

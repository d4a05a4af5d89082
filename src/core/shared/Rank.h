// The rankings.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Rank {

// Numbered in blocks, with unmarked names counting on from the last explicit value: Craft is 21,
// Estate 41 and PvpAverageKillCount 78. Inserting a name mid-block renumbers those after it.
ENUM(Category, Invalid = -1, Unset = 10, Collect = 20, Craft, Build, Attack = 30, Chat = 40, Estate, Encourage,
     Clancreated, Expedition = 50, Cheat = 60, WarpRushSeasonPlayerBest = 70, WarpRushSeasonPlayer,
     WarpRushMilestonePlayer, WarpRushMilestoneClan, WarpRushMilestonePlayerInClan, PvpWinCount, PvpPlayCount,
     PvpKillCount, PvpAverageKillCount);

} // namespace Tarvish::Shared::Rank

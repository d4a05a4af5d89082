// The kinds and states of quests.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Quest {

/// The two characters of the story.
ENUM(EpicNPCType, Invalid = -1, K, T);

ENUM(QuestScoreRewardState, Invalid = -1, NotAvailable, Available, Taken);

ENUM(QuestState, Invalid = -1, NotActivated, WorkInProgress, ReachTheGoal, Finished);

ENUM(QuestType, Invalid = -1, Daily, Weekly, Once, Returner = 4, Monthly, Epic);

} // namespace Tarvish::Shared::Quest

// The kinds of reward banner. Each picks its banner, priority, sound and motion in the reward queue's option table.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(RewardEffectType, LevelUp, Collect, CollectFail, Craft, CraftFail, Hunt, SkillCategoryUp, GetTitle, Faction,
     ExplorePOI, Taming, OfferCompleted, Repair, AdviseReward, TodayAttendanceReward, QuestScoreReward,
     AnimalDiscovered, WarpRushRewardReceived, ArtifactInterior, MultipleSkillCategoryUp);

} // namespace Tarvish

// Bonuses for clearing a challenge early or outliving others. No table that the loader fetches holds one.
#pragma once

#include "engine/reflect/Fields.h"

namespace Tarvish::Yaml {

struct Clear {
    int DaysAfter = 0;
    int RewardAmount = 0;
    SNAKE_FIELDS(DaysAfter, RewardAmount)
};

struct ClearTime {
    int Days = 0;
    int RewardAmount = 0;
    SNAKE_FIELDS(Days, RewardAmount)
};

struct Survive {
    float RewardBonus = 0;
    int SurvivorCount = 0;
    SNAKE_FIELDS(RewardBonus, Keyed("survived_count", SurvivorCount))
};

} // namespace Tarvish::Yaml

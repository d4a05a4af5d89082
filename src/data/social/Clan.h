// The levels of a tribe and what each one brings.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <vector>

namespace Tarvish::Yaml {

struct ClanLevelReward {
    Gettext Description;
    SNAKE_FIELDS(Description)
};

struct ClanYaml : Util::Singleton<ClanYaml> {
    std::vector<std::int64_t> LevelThresholds; ///< Element i is the experience that ends level i + 1.
    OrderedMap<int, ClanLevelReward> LevelRewards;
    SNAKE_FIELDS(LevelThresholds, LevelRewards)
};

} // namespace Tarvish::Yaml

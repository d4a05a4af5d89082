// What all player characters have in common: their body, their bare hands and their level curves.
#pragma once

#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Barehands {
    std::string attack_type;
    std::string weapon_framework;
    float battle_speed = 0;
    FIELDS(attack_type, weapon_framework, battle_speed)
};

struct BodyParts {
    float dodge_ratio = 0;
    OrderedMap<std::string, float> defense_ratio;
    float max_hp = 0;
    FIELDS(dodge_ratio, defense_ratio, max_hp)
};

struct PlayerEntity {
    Barehands bare_hands;
    std::vector<std::string> actions;
    OrderedMap<std::string, BodyParts> body_parts;
    float bound_radius = 0;
    float battle_retreat_time = 0; ///< Seconds after the last blow before combat can be left.
    FIELDS(bare_hands, actions, body_parts, bound_radius, battle_retreat_time)
};

struct PlayerEntities : Util::Singleton<PlayerEntities> {
    PlayerEntity player;
    FIELDS(player)
};

/// Cumulative experience: element i ends level i + 1.
struct PlayerStatistics : Util::Singleton<PlayerStatistics> {
    std::vector<int> level_thresholds;
    std::vector<int> ResistanceExpTable;
    FIELDS(level_thresholds, Keyed("resistance_level_thresholds", ResistanceExpTable))
};

} // namespace Tarvish::Yaml

// The records of survival gauges, fatigue, water and washing.
#pragma once

#include "core/shared/Survival.h"
#include "core/values/Gauge.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct BiomeFatigue {
    float Velocity = 0;
    int ResistanceLevel = 0;
    int EquipsResistance = 0;
    NESTED_RECORD(Velocity, ResistanceLevel, EquipsResistance)
};

// ---- Requests ----

/// Draws lava into the container item.
struct DrawLava {
    std::string ToolItemId;
    RECORD(13498, ToolItemId)
};

struct DrawWater {
    std::string ToolItemId;
    RECORD(3493, ToolItemId)
};

struct DrinkWater {
    RECORD(3492)
};

struct WashBody {
    RECORD(3494)
};

// ---- Answers and notices ----

struct FatigueVelocities {
    OrderedMap<Shared::Survival::FatigueCategory, float> Velocities;
    std::optional<std::string> FatigueEffect;
    OrderedMap<Shared::Survival::FatigueCategory, float> Resistances;
    std::optional<Messages::BiomeFatigue> BiomeFatigue;
    RECORD(318, Velocities, FatigueEffect, Resistances, BiomeFatigue)
};

/// All gauges of an entity.
struct Survival {
    std::string EntityId;
    std::optional<Gauge> Life;
    OrderedMap<std::string, Gauge> Gauges;
    RECORD(182, EntityId, Life, Gauges)
};

struct SurvivalUpdated {
    std::string EntityId;
    OrderedMap<std::string, Gauge> Updated;
    std::vector<std::string> Removed;
    RECORD(183, EntityId, Updated, Removed)
};

} // namespace Tarvish::Messages

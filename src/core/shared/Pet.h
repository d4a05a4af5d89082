// The active skills of pets.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Pet {

/// The situations in which a skill can be used.
FLAGS_ENUM(SkillContext, None = 0, Idle = 1, Battle = 2, Riding = 4, Swimming = 8, Resting = 16, Dead = 32,
           InsideBuilding = 64);

ENUM(SkillRank, Invalid = -1, D = 10, C, B, A, S);

ENUM(SkillType, Invalid = -1, Action, StatusEffect, Scripted);

} // namespace Tarvish::Shared::Pet

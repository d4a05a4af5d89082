// What a status effect can do.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::StatusEffect {

ENUM(EffectType, Invalid = -1, None, Survival, Fatigue, Modifier, DecrAmplifier, AllowAction, ProhibitAction, Flag,
     IncrAmplifier, Immune, ResearchPet, ReduceSkillResearchTime, SkillExpModifier, AnimalPerformance, PetVigor);

} // namespace Tarvish::Shared::StatusEffect

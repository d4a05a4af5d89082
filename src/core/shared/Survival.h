// The causes of fatigue.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Survival {

ENUM(FatigueCategory, Invalid = -1, Default, Hot, VeryHot, Cold, VeryCold, Humid, Arid, ScorchingSun, Gale, Poison,
     Snowstorm, VolcanicHeat);

} // namespace Tarvish::Shared::Survival

// The skill categories and what learning a skill gives.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Skill {

// The gaps at 1, 6 and 11 are part of the numbering: without the explicit 7, Gathering would
// become 6 and Cooking 7.
ENUM(Category, Invalid = -1, Survival, MeleeCombat = 2, RangedCombat, Defense, Butchery, Gathering = 7, Cooking,
     Weaponcrafting, Armorcrafting, Constructing = 12, Farming, Process, S02OilPoison);

// LivingCapability is 12 and PetTameable 15, so 13 and 14 name nothing. A table indexed by this
// type needs room for such holes.
ENUM(RewardType, Invalid = -1, Generator, GeneratorEnhancement, Recipe, RecipeEnhancement, Blueprint, EnvTolerance,
     WeaponFramework, CombatCapability, Action, ActionEnhancement, SocialCapability, Farming, LivingCapability,
     PetTameable = 15, Instrument, WeaponEnhancement, PartBlueprint = 100);

} // namespace Tarvish::Shared::Skill

// The push notifications that a player can switch off.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Push {

ENUM(Policy, Invalid = -1, CraftComplete = 2, BuildComplete, SkillResearchComplete, Faction, Explore, Mail, Market,
     NewChatGroup, Estate, Clan, Event);

} // namespace Tarvish::Shared::Push

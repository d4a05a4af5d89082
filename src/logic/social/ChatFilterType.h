// The tabs of the chat screens, each of which shows one channel, or all of them.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Logic::Social {

ENUM(ChatFilterType, All, Region, PersonalRegions, Clan, System, ClanWar, Party);

} // namespace Tarvish::Logic::Social

// The roles, rights and alliances of a clan.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Clan {

ENUM(AllySlotState, Invalid = -1, Solid, Suggested, BeenSuggested, Locked);

/// What a clan role may do.
FLAGS_ENUM(Permissions, None = 0, ApproveMember = 1, PromoteMember = 2, EditClanInfo = 4, OccupyWarphole = 8,
           Research = 16);

ENUM(UserType, Invalid = -1, Normal, Root);

} // namespace Tarvish::Shared::Clan

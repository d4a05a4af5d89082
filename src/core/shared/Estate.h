// The owners of estates and the rights of their visitors.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Estate {

/// What a visitor may do on an estate.
FLAGS_ENUM(AccessRights, None = 0, Enter = 1, UseFacility = 2, Give = 4, Take = 8, Occupy = 16, Destruct = 32);

/// The kinds of visitor.
ENUM(LicenseCategory, Invalid = -1, Default, Clan, Friend, Other);

ENUM(OwnerType, Invalid = -1, Player, System, ClanEstate, ClanWarphole, PersonalPlayer);

} // namespace Tarvish::Shared::Estate

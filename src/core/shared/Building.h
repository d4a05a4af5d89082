// The states of a structure and where it may stand.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Building {

ENUM(BuildingState, Invalid = -1, Occupied, Built, Completed, Remodeling);

/// How worn a structure looks.
ENUM(Condition, Invalid = -1, Normal, Old, Worn, Broken);

/// The kinds of land to which a blueprint can be restricted.
ENUM(Exclusive, Invalid = -1, Empty, Personal, Clan, ClanWarphole, StableRegion, Urban, Risky);

} // namespace Tarvish::Shared::Building

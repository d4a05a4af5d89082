// What a clan's fund is spent on.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::ClanFund {

ENUM(FundType, Invalid = -1, Research, ExtendTerritory, ClanMatch, ExpandTerritory, DeclareTerritory);

} // namespace Tarvish::Shared::ClanFund

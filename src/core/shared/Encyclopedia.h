// The encyclopedias that the server keeps for a player.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Encyclopedia {

ENUM(EncyclopediaType, Invalid = -1, Farming);

} // namespace Tarvish::Shared::Encyclopedia

// The resources of the warp rush.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Season2 {

ENUM(ResourceType, Invalid = -1, AlphaStone, BravoStone, CharlieStone);

} // namespace Tarvish::Shared::Season2

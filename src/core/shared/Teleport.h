// Why a character was moved.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Teleport {

ENUM(TeleportType, Invalid = -1, Unknown, Returning, Warp, WarpBack, Revive, Visit, WarpNextRegion, Season2 = 100);

} // namespace Tarvish::Shared::Teleport

// The kinds of notice that the server can push to the alarm hub.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::AlarmNotify {

ENUM(AlarmNotify, Invalid = -1, Default, PetMilestonePick);

} // namespace Tarvish::Shared::AlarmNotify

// The attendance calendars and their rewards.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Attendance {

/// One calendar.
ENUM(CategoryType, Invalid = -1, Monthly = 1, Returner, Event1, Event2, Event3, Event4, Event5);

ENUM(RewardType, Invalid = -1, None, Rare = 2);

} // namespace Tarvish::Shared::Attendance

// Where a voucher leads when it is tapped.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Voucher {

ENUM(GuideType, Invalid = -1, None, WarpToPort, Cashshop);

} // namespace Tarvish::Shared::Voucher

// The life cycle of a warp accelerator.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Accelerator {

ENUM(AcceleratorStatus, Invalid = -1, RiftActivated, Waiting, Processing, Intermission, End, RiftInactivated);

} // namespace Tarvish::Shared::Accelerator

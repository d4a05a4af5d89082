// Where the chosen server runs.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

/// Offline and Editable servers run inside a client; Editable is the creative island.
ENUM(ClusterMode, Online, Offline, Editable);

} // namespace Tarvish

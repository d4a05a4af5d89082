// What a message board holds.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::MessageBoard {

/// `Text` is UTF-8, `Canvas` a PNG picture.
ENUM(Drawing, Invalid = -1, Text, Canvas);

} // namespace Tarvish::Shared::MessageBoard

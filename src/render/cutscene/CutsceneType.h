// The kinds of cut-scene: each has its own scene template and its own overlay.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Cutscene {

ENUM(Type, RandomBox = 0);

} // namespace Tarvish::Cutscene

// The kinds of memo that the server keeps count of.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Memo {

ENUM(MemoType, Invalid = -1, Collect, Faction);

} // namespace Tarvish::Shared::Memo

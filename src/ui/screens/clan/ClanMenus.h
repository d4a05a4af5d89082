// The pages of the tribe screen, as its tabs name them.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::UI {

ENUM(ClanMenus, Invalid = -1, MakeClan, Info, Members, Level, Timeline, Ally, ClanList);

} // namespace Tarvish::UI

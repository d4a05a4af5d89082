// The kinds of marker on the map.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Logic::Map {

ENUM(IndicatorType, Invalid = -1, Death, Returning, LocalPlayer, Player, Artifact, MyHome, Dock, GuideDog, Pet,
     Warphole, POIBiocom, Animal, ClanFlag, WarpAccelerator);

/// One more than the last kind.
constexpr int IndicatorTypeCount = 14;

} // namespace Tarvish::Logic::Map

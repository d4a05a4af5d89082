// Small enumerations that several features share.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Etc {

ENUM(Difficulty, Invalid = -1, Easy, Normal, Hard);

/// The four edges, then the four corners, of a rectangular footprint as the camera sees them.
ENUM(Direction, Invalid = -1, SouthWest, SouthEast, NorthWest, NorthEast, West, South, East, North);

/// How well a biome suits a crop.
ENUM(Fitness, Invalid = -1, Bad, Normal, Good, Excelent);

ENUM(ReasonFindTarget, Invalid = -1, PlayGuide = 1);

/// Quarter turns of a structure.
ENUM(Rotation, Invalid = -1, None, Quarter, Half, ThreeQuarter);

} // namespace Tarvish::Shared::Etc

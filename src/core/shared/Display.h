// What a character shows beside its costume.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Display {

ENUM(AccessoryType, Invalid = -1, Normal, ClanDefense);

/// What the character rides.
ENUM(BoardingOn, Invalid = -1, None, Pet, AirBalloon, Vehicle);

} // namespace Tarvish::Shared::Display

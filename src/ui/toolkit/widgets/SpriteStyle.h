// The ways in which a picture can fill a widget.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Sprites {

/// Automatic is Sliced for a picture that has a border and Simple for any other.
ENUM(Type, Simple, Sliced, Tiled, Filled, Advanced, Automatic);
ENUM(FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360);
ENUM(AdvancedType, Invisible, Sliced, Tiled);
ENUM(Flip, Nothing, Horizontally, Vertically, Both);
ENUM(Rotate, Nothing, Radial90, Radial180, Radial270);
ENUM(Fit, None, FitVertically, FitHorizontally, FitInside, FitOutside);

} // namespace Tarvish::Sprites

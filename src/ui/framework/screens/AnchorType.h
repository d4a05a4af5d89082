// The six areas of the display over which a screen can be stretched.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

/// Default and Base are the safe area, Base being the one that the locked menu pushes aside. On the PC interface
/// Fullscreen is a centred box and FullscreenMobileOnly a column on the right. In portrait, CloneFullscreen and Clone
/// are the upper and the lower part of a split display.
ENUM(AnchorType, Default, Base, Fullscreen, Clone, CloneFullscreen, FullscreenMobileOnly);

} // namespace Tarvish

// For a widget that ignores its own alpha, but must still fade with the screen that it is on.
#pragma once

#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

inline float InheritedAlpha(const UIRect& rect) {
    const UIRect* parent = rect.ParentRect();
    return parent ? parent->CalculateFinalAlpha() : 1;
}

} // namespace Tarvish

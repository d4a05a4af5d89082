// The nine named points of a rectangle.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The point as fractions of the rectangle, from its bottom-left corner.
inline Vector2 PivotOffsetOf(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    if (index < 0 || index > static_cast<int>(Pivot::BottomRight)) return {0, 0};
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

} // namespace Tarvish

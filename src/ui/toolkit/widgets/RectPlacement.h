// Everything that decides where a rect stands and how large it is, as one value.
#pragma once

#include "ui/toolkit/widgets/AnchorPoint.h"
#include "ui/toolkit/widgets/Pivot.h"

#include <array>

namespace Tarvish {

struct RectPlacement {
    /// Left, bottom, right, top.
    std::array<AnchorPoint, 4> Anchors;
    Vector3 Position{};
    glm::ivec2 Size{};
    /// For a label: whether its width, and its height, are given rather than those of its text.
    std::array<bool, 2> HasSize{};
    Tarvish::Pivot Pivot = Pivot::Center;

    FIELDS(Anchors, Position, Size, HasSize, Pivot)
};

} // namespace Tarvish

// The arithmetic of RectLayout without any widget: from the items' wishes to their rectangles.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "ui/toolkit/layout/RectLayoutArguments.h"

#include <span>
#include <vector>

namespace Tarvish::RectLayoutCalculator {

struct Result {
    /// One for each item. The block hangs from its top-left corner at the origin.
    std::vector<Rect> Rects;
    Vector2 ContentsSize{};
    Vector2 ParentSize{};
};

/// Rewrites the items: a size that a callback has given is fixed, so that each callback runs once.
Result CalcLayout(const Layout::LayoutArgument& layout, std::span<Layout::RectArgument> items);

} // namespace Tarvish::RectLayoutCalculator

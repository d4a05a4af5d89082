/*
 * Lays pooled nodes out as a grid and keeps the measured result in _grid. The offset and index
 * methods read that result rather than the nodes, so they are right only after a layout has run.
 * The background grid takes its cell size and scroll shift from the same result.
 */
#include "ui/framework/controls/scrolling/QGridScrollView.h"

#include "engine/math/Scalar.h"
#include "ui/framework/controls/scrolling/ScrollViewGridBackground.h"

namespace Tarvish {

DEFINE_COMPONENT(QGridScrollView, _rowMargin, _rowPivot, _spliter, _gridBackground, _fitLength);

float QGridScrollView::OnUpdateLayout(bool instant) {
    const Vector2 across = Dir() == Direction::Horizontal ? Vector2(0, -1) : Vector2(1, 0);
    _grid = UIUtility::WidgetsGridReposition(
        Nodes, {.Direction = Vector(),
                .BasePos = GetBasePosition() - across * (ViewBreadth() / 2),
                .Breadth = ViewBreadth(),
                .BaseNodeSize = BaseNodeSize(),
                .RowMargin = static_cast<float>(_rowMargin),
                .ColMargin = static_cast<float>(Margin()),
                .RowPivot = _rowPivot,
                .Instant = instant,
                .Spliter = &_spliter,
                .Length = _fitLength ? std::optional(ViewLength() - Padding - EndPadding) : std::nullopt});
    // Must follow the assignment of _grid, whose sizes it reads.
    RefreshBackground();
    return GetSize(_grid.Size);
}

void QGridScrollView::RefreshBackground() {
    if (!_gridBackground || _grid.ColSize <= 0 || _grid.RowSize <= 0) return;
    using Background = ScrollViewGridBackground;
    // ColSize runs along the scroll direction and RowSize across it, so they swap places between
    // horizontal and vertical.
    const Vector2 cell =
        Dir() == Direction::Horizontal ? Vector2(_grid.ColSize, _grid.RowSize) : Vector2(_grid.RowSize, _grid.ColSize);
    // The grid is anchored at the edge where the contents begin.
    _gridBackground->ResetGrid(cell, Vector() * CurrentOffset(),
                               Vector().x < 0 ? Background::Horizontal::Right : Background::Horizontal::Left,
                               Vector().y > 0 ? Background::Vertical::Bottom : Background::Vertical::Top);
}

float QGridScrollView::GetNodeOffset(int index) {
    return RowItemCount() < 1 ? 0 : std::max(index, 0) / RowItemCount() * (_grid.ColSize + Margin());
}

int QGridScrollView::CalcNodeIndex(float offset) {
    // The gap after a line belongs to that line, and offsets before the start give index 0.
    return RowItemCount() < 1 ? 0 : std::max(0, FloorToInt(offset / (_grid.ColSize + Margin()))) * RowItemCount();
}

int QGridScrollView::ToIntOffset(int currentIndex, int sign) {
    const int perLine = std::max(RowItemCount(), 1);
    return NodesScrollView::ToIntOffset(std::max(currentIndex, 0) / perLine, sign) * perLine;
}

} // namespace Tarvish

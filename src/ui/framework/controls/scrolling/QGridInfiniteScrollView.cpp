/*
 * Does the arithmetic of a virtual grid, in which every line has the same length, so offsets and
 * indices follow from division and nothing is measured. RowItemCount and GetNodeSize give the
 * line's shape, FillFrom takes as many nodes as can show, and PlaceNodes lays them out at that
 * same shape.
 */
#include "ui/framework/controls/scrolling/QGridInfiniteScrollView.h"

#include "engine/math/Scalar.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"

namespace Tarvish {

DEFINE_COMPONENT(QGridInfiniteScrollView, _rowMargin);

int QGridInfiniteScrollView::RowItemCount() {
    const float cell = UIUtility::GetBreadth(BaseNodeSize(), Vector());
    // Rounds, so cells may shrink as well as grow: breadth 380, cell 100 and margin 10 give 390 /
    // 110 = 3.5, hence 4 cells of 87.5.
    return std::max(1, RoundToInt((ViewBreadth() + _rowMargin) / (cell + _rowMargin)));
}

float QGridInfiniteScrollView::GetNodeSize(int) {
    if (!HasView()) return 0;
    const int perLine = RowItemCount();
    const float cell = (ViewBreadth() - _rowMargin * (perLine - 1)) / perLine;
    // The length is scaled by the same factor as the breadth, which keeps the template's
    // proportions.
    return GetSize(BaseNodeSize()) * cell / UIUtility::GetBreadth(BaseNodeSize(), Vector());
}

float QGridInfiniteScrollView::GetNodeOffset(int index) {
    return HasView() ? index / RowItemCount() * Pitch() : 0;
}

int QGridInfiniteScrollView::CalcNodeIndex(float offset) {
    return HasView() ? FloorToInt((offset + Margin()) / Pitch()) * RowItemCount() : 0;
}

int QGridInfiniteScrollView::ToIntOffset(int currentIndex, int sign) {
    // The base steps by lines here, and the result is turned back into the index of a line's first
    // item.
    return VirtualScrollView::ToIntOffset(std::max(currentIndex, 0) / RowItemCount(), sign) * RowItemCount();
}

void QGridInfiniteScrollView::UpdateScrollBounds() {
    const int count = GetNodeCount();
    SetContentsLength(count > 0 ? GetNodeOffset(count - 1) + GetNodeSize(0) + Padding + EndPadding : 0);
}

int QGridInfiniteScrollView::FillFrom(int first, float) {
    // The extra line covers a first line that is partly scrolled out: view 200 and pitch 60 give 5
    // lines.
    const int lines = CeilToInt(ViewLength() / Pitch() + 1);
    const int shown = std::min(GetNodeCount() - first, lines * RowItemCount());
    for (int position = 0; position < shown; ++position) NodeAt(position);
    return shown;
}

void QGridInfiniteScrollView::PlaceNodes(const std::deque<Ref<Node>>& nodes, Vector2 start) {
    const Vector2 across = Dir() == Direction::Horizontal ? Vector2(0, -1) : Vector2(1, 0);
    UIUtility::WidgetsGridReposition(nodes, {.Direction = Vector(),
                                             .BasePos = start - across * (ViewBreadth() / 2),
                                             .Breadth = ViewBreadth(),
                                             .BaseNodeSize = BaseNodeSize(),
                                             .RowMargin = static_cast<float>(_rowMargin),
                                             .ColMargin = static_cast<float>(Margin())});
}

} // namespace Tarvish

/*
 * Converts between offsets and items of a single line, either by a fixed pitch or, with
 * _isDynamicSize, through the table _offsets. The table grows only as far as a query or the
 * filling of the view needs, and the end of the list stays open until the last item is measured.
 */
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"

#include "engine/math/Scalar.h"
#include "ui/framework/utility/WidgetLayout.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(QInfiniteScrollView, _isDynamicSize);

void QInfiniteScrollView::Reset() {
    VirtualScrollView::Reset();
    // The table keeps one entry more than there are measured items, so back() is valid even when
    // nothing is measured.
    _offsets = {0};
}

void QInfiniteScrollView::MeasureWhile(const std::function<bool()>& wanted) {
    const int known = MeasuredCount();
    while (MeasuredCount() < GetNodeCount() && wanted()) {
        const float length = Measure(MeasuredCount());
        _offsets.push_back(_offsets.back() + length + Margin());
    }
    // New lengths move the known end, so the bounds are renewed once after the whole run.
    if (MeasuredCount() > known) UpdateScrollBounds();
}

float QInfiniteScrollView::GetNodeOffset(int index) {
    if (!HasView()) return 0;
    if (!_isDynamicSize) return index * Pitch();
    MeasureWhile([&] { return MeasuredCount() < index; });
    return _offsets[std::clamp(index, 0, MeasuredCount())];
}

float QInfiniteScrollView::GetNodeSize(int index) {
    if (!HasView()) return 0;
    // The distance between two starts includes the margin, which is taken off again.
    return (_isDynamicSize ? GetNodeOffset(index + 1) - GetNodeOffset(index) : Pitch()) - Margin();
}

int QInfiniteScrollView::CalcNodeIndex(float offset) {
    if (!HasView()) return 0;
    if (!_isDynamicSize) return FloorToInt(offset / std::max(Pitch(), 1.0f));
    if (offset <= 0) return 0;
    MeasureWhile([&] { return _offsets.back() <= offset; });
    // Finds the last start not beyond the offset: with starts 0, 50 and 120, offset 50 gives item
    // 1. Beyond a fully measured list the result is the count.
    return static_cast<int>(std::ranges::upper_bound(_offsets, offset) - _offsets.begin()) - 1;
}

void QInfiniteScrollView::OnMoveToOffset(float offset) {
    // Measuring as far as the view will reach finds the end, if it lies before that.
    if (_isDynamicSize) CalcNodeIndex(offset + ViewLength());
}

void QInfiniteScrollView::UpdateScrollBounds() {
    const float end = (_isDynamicSize ? _offsets.back() : GetNodeCount() * Pitch()) + Padding + EndPadding;
    if (_isDynamicSize && MeasuredCount() < GetNodeCount())
        SetOpenEndedLength(end);
    else
        SetContentsLength(HasView() ? std::max(0.0f, end - Margin()) : 0);
}

int QInfiniteScrollView::FillFrom(int first, float start) {
    const int known = MeasuredCount();
    const float end = start + ViewLength();
    int shown = 0;
    for (float offset = GetNodeOffset(first); offset < end && first + shown < GetNodeCount(); ++shown) {
        offset += GetSize(NodeAt(shown).LocalSize()) + Margin();
        // Binding a node reveals its length, so it is recorded if this is the next unmeasured
        // item; appending out of turn would misplace all later starts.
        if (_isDynamicSize && MeasuredCount() == first + shown) _offsets.push_back(offset);
    }
    if (MeasuredCount() > known) UpdateScrollBounds();
    return shown;
}

void QInfiniteScrollView::PlaceNodes(const std::deque<Ref<Node>>& nodes, Vector2 start) {
    UIUtility::WidgetsReposition(nodes, Vector(), start, Margin());
}

} // namespace Tarvish

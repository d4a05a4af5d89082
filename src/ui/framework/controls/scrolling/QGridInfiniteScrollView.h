// A virtual list in lines of equal cells, which are scaled so that a line fills the view's breadth.
#pragma once

#include "ui/framework/controls/scrolling/VirtualScrollView.h"

namespace Tarvish {

class QGridInfiniteScrollView : public VirtualScrollView {
    COMPONENT(QGridInfiniteScrollView, VirtualScrollView)

public:
    int RowItemCount();
    float GetNodeOffset(int index) override;

protected:
    float GetNodeSize(int index) override;
    int CalcNodeIndex(float offset) override;
    int ToIntOffset(int currentIndex, int sign) override;

    void UpdateScrollBounds() override;
    int FillFrom(int first, float start) override;
    void PlaceNodes(const std::deque<Ref<Node>>& nodes, Vector2 start) override;

private:
    float Pitch() { return std::max(GetNodeSize(0) + Margin(), 1.0f); }

    /// Between the cells of a line; the margin is that between lines, as in QGridScrollView.
    int _rowMargin = 0;
};

} // namespace Tarvish

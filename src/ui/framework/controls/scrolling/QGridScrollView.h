// A pooled list in lines of cells, which are scaled so that a full line fills the view's breadth; with fit-length, a
// line holds as many more as it takes for one cell to fit the view's length.
#pragma once

#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/utility/WidgetLayout.h"

namespace Tarvish {

class ScrollViewGridBackground;

class QGridScrollView : public NodesScrollView {
    COMPONENT(QGridScrollView, NodesScrollView)

public:
    float GetNodeOffset(int index) override;
    /// 0 when no node is visible.
    int RowItemCount() const { return _grid.RowItemCount; }

protected:
    float OnUpdateLayout(bool instant) override;
    int CalcNodeIndex(float offset) override;
    int ToIntOffset(int currentIndex, int sign) override;

private:
    void RefreshBackground();

    /// Between the cells of a line; the margin is that between lines.
    int _rowMargin = 0;
    /// Where a short last line sits: 0 at the start, 1 at the end.
    float _rowPivot = 0;
    ListObjectPool<> _spliter;
    Ref<ScrollViewGridBackground> _gridBackground;
    /// A line takes more, smaller cells where fewer would stand longer than the view, so that a whole cell shows.
    bool _fitLength = false;
    UIUtility::GridResult _grid;
};

} // namespace Tarvish

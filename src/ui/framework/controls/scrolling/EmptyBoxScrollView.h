// The base of views that draw their own content, and scroll over a number of equal boxes.
#pragma once

#include "ui/framework/controls/scrolling/QScrollViewBase.h"

namespace Tarvish {

class EmptyBoxScrollView : public QScrollViewBase {
    COMPONENT(EmptyBoxScrollView, QScrollViewBase)

public:
    /// Throws: a box is no widget.
    UIWidget* GetNode(int index) override;
    using Component::GetNode;

protected:
    /// The length of a box.
    virtual float Size() = 0;

    float OnUpdateLayout(bool) override { return GetNodeCount() * Size(); }
    float GetNodeSize(int) override { return Size(); }
    int CalcNodeIndex(float offset) override { return Size() > 0 ? static_cast<int>(offset / Size()) : 0; }
};

} // namespace Tarvish

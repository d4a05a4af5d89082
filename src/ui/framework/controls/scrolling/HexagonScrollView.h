// A pooled list laid out as a honeycomb, in which every other column is shifted by half a cell.
#pragma once

#include "ui/framework/controls/scrolling/NodesScrollView.h"

namespace Tarvish {

class HexagonScrollView : public NodesScrollView {
    COMPONENT(HexagonScrollView, NodesScrollView)

    float OnUpdateLayout(bool instant) override;
};

} // namespace Tarvish

// A strip of page markers that slides as a list scrolls, so that the current page's marker stays in the middle.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class QScrollView;

class CenterFixedScrollBar : public Component {
    COMPONENT(CenterFixedScrollBar, Component)

public:
    /// One marker a page. Refill it, then call UpdateLayout.
    ListObjectPool<> Nodes;

    void UpdateLayout();

private:
    void OnUpdate() override;
    std::vector<UIWidget*> MakeStrip();

    Ref<UIWidget> _separator;
    Ref<UIWidget> _frontSeparator;
    Ref<UIWidget> _rearSeparator;
    Link<QScrollView> _targetScrollView;

    ListObjectPool<UIWidget> _separators;
    /// Where the strip is at offset 0, and how far it moves for a unit of offset.
    float _padding = 0;
    float _unitWidth = 0;
};

} // namespace Tarvish

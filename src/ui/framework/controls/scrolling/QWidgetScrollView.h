// A list in one line of whatever widgets the screen gives it.
#pragma once

#include "ui/framework/controls/scrolling/QScrollViewBase.h"

#include <vector>

namespace Tarvish {

class QWidgetScrollView : public QScrollViewBase {
    COMPONENT(QWidgetScrollView, QScrollViewBase)

public:
    std::vector<Ref<UIWidget>> Widgets;

    int GetNodeCount() override { return static_cast<int>(Widgets.size()); }
    UIWidget* GetNode(int index) override { return Widgets.at(index); }
    using Component::GetNode;

protected:
    float OnUpdateLayout(bool instant) override;
};

} // namespace Tarvish

#include "ui/framework/controls/scrolling/NodesScrollView.h"

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(NodesScrollView, Nodes);

void NodesScrollView::OnAwake() {
    // The pool does this with its first refill, which may be long in coming.
    if (Nodes.BaseObject && Nodes.Count() == 0) Nodes.BaseObject->SetActive(false);
}

UIWidget* NodesScrollView::GetNode(int index) {
    return index >= 0 && index < Nodes.Count() ? Nodes[index]->Get<UIWidget>() : nullptr;
}

Vector2 NodesScrollView::BaseNodeSize() const {
    const UIWidget* widget = Nodes.BaseObject ? Nodes.BaseObject->Get<UIWidget>() : nullptr;
    return widget ? widget->LocalSize() : Vector2();
}

} // namespace Tarvish

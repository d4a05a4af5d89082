#include "ui/toolkit/tweens/PanelSpring.h"

#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(PanelSpring);

PanelSpring* PanelSpring::Begin(Node* node, Vector3 target, float strength) {
    auto* spring = node->GetOrAdd<PanelSpring>();
    spring->Aim(target, strength);
    return spring;
}

void PanelSpring::MoveTo(Vector3 position) {
    Node& node = *GetNode();
    if (UIPanel* panel = node.Get<UIPanel>()) panel->ScrollBy(position - node.LocalPosition());
    if (UIScrollView* view = node.Get<UIScrollView>()) view->UpdateScrollbars(false);
}

} // namespace Tarvish

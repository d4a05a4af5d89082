/*
 * Springs a scroll view to rest on one of this node's children. Starting looks for the view among
 * the parents, registers with it and centres at once; Recenter picks a child by distance or swipe
 * and passes it to CenterOn. With no view above, both do nothing.
 */
#include "ui/toolkit/scrolling/ChildCenterer.h"

#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>

namespace Tarvish {
namespace {

// What the view has to move by for the child to stand in its middle.
Vector2 WayToCenter(const UIScrollView& view, const Node& child) {
    const Vector2 way = view.Panel()->LocalBox().Center() - Vector2(view.GetNode()->ToLocal(child.Position()));
    // A locked axis is zeroed, so it neither moves nor counts towards which child is nearest.
    return way * Vector2(view.CanMoveHorizontally(), view.CanMoveVertically());
}

} // namespace

DEFINE_COMPONENT(ChildCenterer, SpringStrength, NextPageThreshold);

void ChildCenterer::OnStart() {
    _view = GetNode()->GetInParents<UIScrollView>();
    if (_view) _view->CenterOnChild = this;
    Recenter();
}

void ChildCenterer::Recenter() {
    std::vector<Node*> children = GetNode()->Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
    if (!_view || children.empty()) return;
    auto nearest = std::ranges::min_element(
        children, {}, [this](const Node* child) { return glm::length(WayToCenter(*_view, *child)); });

    const Pointer* pointer = EventCamera::CurrentTouch();
    // A swipe turns the page only if the centred child is still the nearest. With a threshold of
    // 40, a TotalDelta.x of -60 gives 60 and takes the next child.
    if (NextPageThreshold > 0 && pointer && *nearest == _centered.Get()) {
        const float swipe = _view->CanMoveHorizontally() ? -pointer->TotalDelta.x : pointer->TotalDelta.y;
        if (swipe > NextPageThreshold && nearest + 1 != children.end())
            ++nearest;
        else if (swipe < -NextPageThreshold && nearest != children.begin())
            --nearest;
    }
    CenterOn(*nearest);
}

void ChildCenterer::CenterOn(Node* child) {
    if (!_view || !child) return;
    Node* node = _view->GetNode();
    PanelSpring::Begin(node, node->LocalPosition() + Vector3(WayToCenter(*_view, *child), 0), SpringStrength);
    // Handlers already see the new child as CenteredChild; centring the same one again raises
    // nothing.
    if (std::exchange(_centered, child).Get() != child) Centered.Raise(child);
}

} // namespace Tarvish

/*
 * Keeps a list of the enabled colliders and finds the one in front at a screen position. Pick
 * turns the pixel into a point on the plane z = 0, passes over colliders on layers the camera does
 * not draw and those IsHit rejects, and keeps the best so far by IsInFrontOf. That compares panels
 * first, then widgets, then places in the node tree. The list itself says nothing about what is in
 * front, as removals reorder it.
 */
#include "ui/toolkit/events/UICollider.h"

#include "engine/render/Camera.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {
namespace {

std::vector<UICollider*> enabledColliders;

// The place in the panel list is the rank. No panel, or one not in the list, gives -1 and lies
// behind all listed ones.
std::ptrdiff_t OrderOf(const UIPanel* panel) {
    const auto& panels = UIPanel::List();
    const auto found = std::ranges::find(panels, panel);
    return found == panels.end() ? -1 : found - panels.begin();
}

// The widget that decides how high a node lies in that panel: its own, or the nearest above.
const UIWidget* WidgetFor(const Node& node, const UIPanel* panel) {
    const UIWidget* widget = node.GetInParents<UIWidget>();
    return widget && widget->Panel() == panel ? widget : nullptr;
}

} // namespace

DEFINE_COMPONENT(UICollider, Padding, BehindOwnPanel, _center, _size);

void UICollider::OnEnable() {
    _index = enabledColliders.size();
    enabledColliders.push_back(this);
}

void UICollider::OnDisable() {
    // The last collider fills the gap, so removal needs no search, but its index must follow.
    // Removing A from A, B, C leaves C, B with C at index 0.
    enabledColliders[_index] = enabledColliders.back();
    enabledColliders[_index]->_index = _index;
    enabledColliders.pop_back();
}

UIRect* UICollider::OwnRect() const {
    if (!_rect) _rect = GetNode()->Get<UIRect>();
    return _rect;
}

Box2 UICollider::Area() const {
    // _rect may be used directly here because OwnRect has just filled it whenever no size is set.
    // Without a size or a rect, the box is a point at _center that only Padding widens.
    const Box2 box = _size || !OwnRect() ? Box2::Around(_center, _size.value_or(Vector2())) : _rect->LocalBox();
    return {box.Min - Padding, box.Max + Padding};
}

void UICollider::SetBox(Vector2 center, Vector2 size) {
    _center = center;
    _size = size;
}

const UIPanel* UICollider::RankingPanel() const {
    const auto* widget = dynamic_cast<const UIWidget*>(OwnRect());
    if (widget && widget->Panel()) return widget->Panel();
    // Starting at the parent passes over a panel on the node itself.
    return UIPanel::Find(BehindOwnPanel ? GetNode()->Parent() : GetNode());
}

bool UICollider::IsHit(const Vector3& worldPoint) const {
    const Box2 area = Area();
    // The box in the world rules most colliders out without inverting a matrix.
    const Box2 inWorld = area.Transformed(GetNode()->LocalToWorld());
    // A node scaled to nothing has no inverse and is dropped here, before ToLocal.
    if (!inWorld.Contains(worldPoint) || inWorld.Size().x <= 0 || inWorld.Size().y <= 0) return false;
    // The world box of a rotated node is larger than the node, so the exact test is made in its
    // own space.
    if (!area.Contains(GetNode()->ToLocal(worldPoint))) return false;

    const UIRect* rect = GetNode()->GetInParents<UIRect>();
    if (rect && rect->CalculateFinalAlpha() <= ToolkitMath::Threshold) return false;
    const auto* widget = dynamic_cast<const UIWidget*>(OwnRect());
    if (widget && (!widget->IsEnabled() || (widget->HitCheck && !widget->HitCheck(worldPoint)))) return false;
    const UIPanel* panel = RankingPanel();
    return !panel || (panel->IsEnabled() && panel->IsVisible(worldPoint));
}

bool UICollider::IsInFrontOf(const UICollider& other) const {
    const UIPanel* panel = RankingPanel();
    // Panels decide before any depth: a widget of depth 0 in a later panel beats one of depth 50
    // in an earlier one.
    if (panel != other.RankingPanel()) return OrderOf(panel) > OrderOf(other.RankingPanel());

    const UIWidget* widget = WidgetFor(*GetNode(), panel);
    const UIWidget* otherWidget = WidgetFor(*other.GetNode(), panel);
    // Draw order counts only when both colliders sit on widgets themselves. Otherwise depth
    // decides, with 0 for no widget, and on equal depth the node later in the tree wins.
    if (widget && otherWidget && widget == OwnRect() && otherWidget == other.OwnRect())
        return widget->DrawOrder() > otherWidget->DrawOrder();
    const int depth = widget ? widget->GetDepth() : 0;
    const int otherDepth = otherWidget ? otherWidget->GetDepth() : 0;
    return depth != otherDepth ? depth > otherDepth : NodeSpace::Precedes(*other.GetNode(), *GetNode());
}

Node* UICollider::Pick(const Camera& camera, Vector2 screenPosition) {
    const Vector3 point(Vector2(camera.ScreenToWorld({screenPosition, 0})), 0);
    const UICollider* front = nullptr;
    // By index: measuring a label may lay it out, which adds and removes its inline widgets.
    for (std::size_t index = 0; index < enabledColliders.size(); ++index) {
        const UICollider* collider = enabledColliders[index];
        if (!camera.Mask.Contains(collider->GetNode()->Layer) || !collider->IsHit(point)) continue;
        if (!front || collider->IsInFrontOf(*front)) front = collider;
    }
    return front ? front->GetNode() : nullptr;
}

} // namespace Tarvish

/*
 * Finds the box of the container, or of the camera's view if there is none, in the space of the
 * node's parent, and moves the node to a point of that box. This happens in the late update, after
 * which the component may disable itself.
 */
#include "ui/toolkit/layout/SideAnchor.h"

#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(SideAnchor, Container, Side, RelativeOffset, PixelOffset, RunOnlyOnce);

void SideAnchor::UpdatePosition() {
    Node& node = *GetNode();
    Box2 box;
    if (!Container) {
        const Camera* camera = TesselTools::FindCameraForLayer(node.Layer);
        if (!camera) return;
        box = NodeSpace::ViewBox(*camera, node.Parent());
    } else if (const UIRect* rect = Container->Get<UIRect>()) {
        box = rect->BoxIn(node.Parent());
    } else {
        const Bounds bounds = TesselTools::CalculateRelativeWidgetBounds(node.Parent(), Container);
        box = {bounds.Min, bounds.Max};
    }
    // Rounding comes before PixelOffset is added, so a fractional offset is kept. The node keeps
    // its z.
    node.SetLocalPosition(
        {glm::round(box.At(PivotOffsetOf(Side) + RelativeOffset) + PixelOffset), node.LocalPosition().z});
}

void SideAnchor::OnLateUpdate() {
    UpdatePosition();
    if (RunOnlyOnce) SetEnabled(false);
}

} // namespace Tarvish

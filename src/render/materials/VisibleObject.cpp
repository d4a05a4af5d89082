/*
 * Collects the node's meshes on start, and reports a change of visibility only when the last
 * hiding reason goes or the first one comes.
 */
#include "render/materials/VisibleObject.h"

namespace Tarvish {

DEFINE_COMPONENT(VisibleObject);

void VisibleObject::OnStart() {
    Add(MeshCloner::FindSources(*GetNode()));
}

void VisibleObject::SetVisible(bool visible, Mask reason) {
    const bool wasVisible = IsVisible();
    // Hiding for Render and Inside gives 4 | 8 = 12; clearing Render leaves 8, so it stays hidden
    // and nothing is reported.
    _visibleMask = visible ? _visibleMask & ~reason : _visibleMask | reason;
    if (IsVisible() != wasVisible) OnVisibleChanged(IsVisible());
}

} // namespace Tarvish

/*
 * Gets a node ready to raise its pointer notifications as events, and keeps a long press that has
 * listeners from clicking too.
 */
#include "ui/toolkit/events/PointerEvents.h"

#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/UICollider.h"

namespace Tarvish {

DEFINE_COMPONENT(PointerEvents);

PointerEvents* PointerEvents::Get(Node* node) {
    if (!node->Get<UICollider>()) TesselTools::AddWidgetCollider(node);
    return node->GetOrAdd<PointerEvents>();
}

void PointerEvents::OnLongPress() {
    // This works because the pointer is still current while its long press is delivered.
    if (LongPressed.HasSubscribers()) EventCamera::CancelClick();
    LongPressed.Raise(GetNode());
}

} // namespace Tarvish

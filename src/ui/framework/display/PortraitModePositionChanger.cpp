/*
 * Adds an offset on turning upright and subtracts it on turning back, relative to the place the
 * node has at that moment.
 */
#include "ui/framework/display/PortraitModePositionChanger.h"

#include "engine/math/Scalar.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/layout/SideAnchor.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PortraitModePositionChanger, _offset, _isPortrait);

void PortraitModePositionChanger::OnAwake() {
    UIManager::AddOnScreenResized(this, [this] { Follow(); });
}

void PortraitModePositionChanger::Follow() {
    const bool portrait = UIManager::IsPortraitScreen();
    if (std::exchange(_isPortrait, portrait) == portrait) return;
    // With an offset of (0, 40), y rises by 40 in portrait and falls by 40 on the way back; the
    // early return above keeps repeated calls from adding up.
    const Vector2 shift = portrait ? _offset : -_offset;

    Node* node = GetNode();
    if (auto* widget = node->Get<UIWidget>(); widget && widget->IsAnchored()) {
        // Opposite sides move alike, so the widget keeps its size.
        for (AnchorPoint* side : {&widget->LeftAnchor, &widget->RightAnchor}) side->Absolute += RoundToInt(shift.x);
        for (AnchorPoint* side : {&widget->BottomAnchor, &widget->TopAnchor}) side->Absolute += RoundToInt(shift.y);
        widget->UpdateAnchors();
    } else if (auto* anchor = node->Get<SideAnchor>()) {
        anchor->PixelOffset += shift;
        anchor->SetEnabled(true);
    } else {
        node->SetLocalPosition(node->LocalPosition() + Vector3(shift, 0));
    }
}

} // namespace Tarvish

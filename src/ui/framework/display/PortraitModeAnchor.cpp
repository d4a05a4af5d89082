/*
 * Swaps the stored settings with those of the SideAnchor at each change of orientation, so that a
 * second swap brings the first set back.
 */
#include "ui/framework/display/PortraitModeAnchor.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/layout/SideAnchor.h"

namespace Tarvish {

DEFINE_COMPONENT(PortraitModeAnchor, _container, _side, _runOnlyOnce, _relativeOffset, _pixelOffset, _isPortrait);

void PortraitModeAnchor::OnAwake() {
    UIManager::AddOnScreenResized(this, [this] { Follow(); });
}

void PortraitModeAnchor::Follow() {
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    auto* anchor = GetNode()->Get<SideAnchor>();
    // Without an anchor _isPortrait is left as it is, so the swap is still due once there is one.
    if (!anchor || std::exchange(_isPortrait, portrait) == portrait) return;
    std::swap(_container, anchor->Container);
    std::swap(_side, anchor->Side);
    std::swap(_runOnlyOnce, anchor->RunOnlyOnce);
    std::swap(_relativeOffset, anchor->RelativeOffset);
    std::swap(_pixelOffset, anchor->PixelOffset);
    anchor->SetEnabled(true);
}

} // namespace Tarvish

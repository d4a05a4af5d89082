/*
 * Turns two lists of nodes on and off, opposite to each other, when the screen's orientation
 * changes.
 */
#include "ui/framework/display/PortraitModeActiveController.h"

#include "ui/framework/screens/UIManager.h"

namespace Tarvish {

DEFINE_COMPONENT(PortraitModeActiveController, _onlyLandscape, _onlyPortrait);

void PortraitModeActiveController::OnAwake() {
    UIManager::AddOnScreenResized(this, [this] { Follow(); });
}

void PortraitModeActiveController::Follow() {
    const bool portrait = UIManager::IsPortraitScreen();
    // _isPortrait starts empty, so the first call sets the nodes in either orientation.
    if (std::exchange(_isPortrait, portrait) == portrait) return;
    for (const auto& node : _onlyLandscape) node->SetActive(!portrait);
    for (const auto& node : _onlyPortrait) node->SetActive(portrait);
}

} // namespace Tarvish

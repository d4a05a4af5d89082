/*
 * Copies Origin's position and local rotation to its own node in each late update, once Origin is
 * set.
 */
#include "render/cutscene/TargetLocator.h"

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(TargetLocator);

void TargetLocator::OnLateUpdate() {
    if (!Origin) return;
    GetNode()->SetPosition(Origin->Position());
    GetNode()->SetLocalRotation(Origin->LocalRotation());
}

} // namespace Tarvish::Cutscene

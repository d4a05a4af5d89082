/*
 * Copies the origin's position to its own node each late update, then turns the node toward the
 * target.
 */
#include "render/cutscene/CameraLocator.h"

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(CameraLocator);

void CameraLocator::OnLateUpdate() {
    if (!OriginGameObject || !TargetGameObject) return;
    const Vector3 from = OriginGameObject->Position();
    GetNode()->SetPosition(from);
    const Vector3 toward = TargetGameObject->Position() - from;
    // Two coinciding points give no direction, so the last rotation stays.
    if (glm::length(toward) > 0) GetNode()->SetRotation(LookRotation(toward));
}

} // namespace Tarvish::Cutscene

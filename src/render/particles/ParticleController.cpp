/*
 * Corrects the node's world position each time it is enabled, so the node must be placed before it
 * is activated, as ParticleManager does.
 */
#include "render/particles/ParticleController.h"

#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(ParticleController, _positionMode);

void ParticleController::OnEnable() {
    Vector3 position = GetNode()->Position();
    if (_positionMode == ParticlePositionMode::Ground)
        position.y = ParticleManager::GroundDecalHeight;
    else if (_positionMode == ParticlePositionMode::ForwardToCamera && MainCamera::HasInstance())
        position -= MainCamera::Instance()->GetNode()->Forward() * ParticleManager::TowardCameraDistance;
    // The Default mode writes back the position that it read.
    GetNode()->SetPosition(position);
}

} // namespace Tarvish

/*
 * Copies the camera's whole rotation in the late update, and leaves the node as it is while there
 * is no camera.
 */
#include "render/particles/Billboard.h"

namespace Tarvish {

DEFINE_COMPONENT(Billboard);

void Billboard::OnLateUpdate() {
    if (const Node* camera = CameraTransformProvider ? CameraTransformProvider() : nullptr)
        GetNode()->SetRotation(camera->Rotation());
}

} // namespace Tarvish

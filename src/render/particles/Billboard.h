// Keeps a part of an effect turned to the camera.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Billboard : public Component {
    COMPONENT(Billboard, Component)
public:
    /// Gives the camera's node, or null.
    static inline Node* (*CameraTransformProvider)() = nullptr;

private:
    void OnLateUpdate() override;
};

} // namespace Tarvish

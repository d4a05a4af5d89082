// Keeps a cut-scene's camera rig at one animated point, looking at another.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish::Cutscene {

class CameraLocator : public Component {
    COMPONENT(CameraLocator, Component)

public:
    Ref<Node> OriginGameObject;
    Ref<Node> TargetGameObject;

private:
    void OnLateUpdate() override;
};

} // namespace Tarvish::Cutscene

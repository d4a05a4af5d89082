// Keeps what a cut-scene shows (the box) at an animated point of its camera's rig.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish::Cutscene {

class TargetLocator : public Component {
    COMPONENT(TargetLocator, Component)

public:
    Ref<Node> Origin;

private:
    void OnLateUpdate() override;
};

} // namespace Tarvish::Cutscene

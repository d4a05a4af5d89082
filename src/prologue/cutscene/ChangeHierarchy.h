// Puts its children under a dummy of an animated rig when the scene loads, so that they ride the rig's animation:
// the rear car that the T-rex shakes.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class ChangeHierarchy : public Component {
    COMPONENT(ChangeHierarchy, Component)
private:
    void OnAwake() override;

    Ref<Node> _rootObject;
    std::string _mainDummyName = "MainDummy";
};

} // namespace Tarvish

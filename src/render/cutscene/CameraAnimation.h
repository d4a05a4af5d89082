// Names the anchor points of a cut-scene's animated camera object: where the camera stands, where it looks, and
// where the box stands.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish::Cutscene {

class CameraAnimation : public Component {
    COMPONENT(CameraAnimation, Component)

public:
    Link<Node> CameraOrigin;
    Link<Node> CameraTarget;
    Link<Node> BoxLocation;
};

} // namespace Tarvish::Cutscene

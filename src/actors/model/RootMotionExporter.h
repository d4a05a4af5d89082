// Says which bone of an animated model carries its root motion, and which way that bone faces.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class RootMotionExporter : public Component {
    COMPONENT(RootMotionExporter, Component)

public:
    std::string RootMotionBoneName = "Bip001";
    Vector3 RootMotionForward = Axis::Forward;
};

} // namespace Tarvish

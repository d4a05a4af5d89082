// Lays a figure's capsule, which the pointer meets, along its body as its pose has it: upright while it stands, from
// the seat up while it sits, along the ground while it lies. What is drawn is then what a click on the figure meets.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class PosedCapsule : public Component {
    COMPONENT(PosedCapsule, Component)

private:
    void OnLateUpdate() override;

    /// How far the crown stands beyond the head's bone, and how far the capsule may lag behind the pose before it is
    /// laid again: a walk's bobbing leaves it be.
    float _crownAboveHead = 28;
    float _slack = 6;
};

} // namespace Tarvish

// Lays a figure's capsule, which the pointer meets, along its body as its pose has it: upright while it stands, from
// the seat up while it sits, along the ground while it lies. What is drawn is then what a click on the figure meets.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class PosedCapsule : public Component {
    COMPONENT(PosedCapsule, Component)

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void Lay(Vector3 center, float height, Vector3 direction);

    /// How far the crown stands beyond the head's bone; how high it stands, at the least, in a pose that keeps the
    /// capsule as the figure's template has it, upright; and how far the capsule may lag behind the pose before it is
    /// laid again, so that a walk's bobbing leaves it be.
    float _crownAboveHead = 28;
    float _standingCrown = 150;
    float _slack = 6;

    Vector3 _uprightCenter;
    float _uprightHeight = 0;
};

} // namespace Tarvish

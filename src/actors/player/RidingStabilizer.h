// Holds a rider's back at the vehicle's pitch while a clip asks for it.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class RidingStabilizer : public Component {
    COMPONENT(RidingStabilizer, Component)

public:
    /// Blends in or out; the component switches itself off once it has blended out.
    void SetActive(bool active);

private:
    void OnLateUpdate() override;

    /// In whole blends a second.
    float _blendSpeed = 2;
    /// The spine's Euler z angle without a vehicle.
    float _spinePitch = -120;

    float _curRatio = 0;
    float _targetRatio = 0;
};

} // namespace Tarvish

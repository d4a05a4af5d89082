// The train's sway under the camera: now and then, for a moment, the view rocks on a slow sine along each axis, then
// rests where it was left until the next spell. Sits on the camera's node, after that has been placed for the frame.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Tarvish {

class TrainShakeCameraController : public Component {
    COMPONENT(TrainShakeCameraController, Component)
public:
    /// Where the sine stands at a moment, along each axis.
    Vector3 SwayAt(double now) const;
    Vector3 Displacement() const { return _shakeDisplace; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Routine Sway();

    float _u = 10;
    float _v = 10;
    float _w = 10;
    /// Radians a second.
    float _period = 3;
    float _minVibDuration = 0.1f;
    float _maxVibDuration = 0.5f;
    float _minVibInterval = 0.5f;
    float _maxVibInterval = 2;
    Vector3 _shakeDisplace{0.0f};
};

} // namespace Tarvish

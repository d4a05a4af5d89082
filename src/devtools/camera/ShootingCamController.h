// For a developer's shot of the island from another angle: turns the world camera by the camera input commands, and
// keeps the natural objects drawn as flat sprites turned toward it, so that they do not show as cards edge on.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

struct InputCommandMessage;

namespace Development {

class ShootingCamController : public Component {
    COMPONENT(ShootingCamController, Component)
public:
    /// Degrees at most that one rotation command turns.
    static constexpr float DegreesPerCommand = 2;

    /// Shared by every instance: x the pitch, y the yaw, z always 0, in degrees.
    static inline Vector3 ControlledCamAngle{};

    /// Turns by at most 2 degrees along a pointer's movement: moving right turns the yaw up, moving up the pitch
    /// down. The camera and the sprites follow.
    static void Rotate(Vector3 moveDirection);
    /// Back to no turn.
    static void Reset();
    /// The sprites of the island's natural objects turned by the angle; other renderers are left alone.
    static void RotateSpriteNaturalsForcely();

private:
    void OnStart() override;
    void OnRotation(const InputCommandMessage& message);
    void OnReset();
    /// The world camera takes the angle too.
    static void TurnCamera();
};

} // namespace Development
} // namespace Tarvish

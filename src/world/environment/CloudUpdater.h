// Lets the shadow of a cloud drift by near the player, fade, and come again elsewhere. Where the world is graded, the
// grading pass lays the shadow on, and the quad itself is not drawn.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class MeshRenderer;

class CloudUpdater : public Component {
    COMPONENT(CloudUpdater, Component)

public:
    /// Stops the drifting and keeps one cloud, of its usual size, fully shown and centred over `place` until the
    /// component starts again, so that what is drawn under it does not change with where a cloud happened to come.
    void HoldOver(const Vector3& place);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    Routine Drift();
    void Reappear();
    /// Towards 0 to show it and 1 to hide it.
    Routine Fade(float target);
    void Move();
    /// Hands the shadow to the grading pass, or shows the quad where there is none.
    void Publish();

    /// A quad.
    Link<MeshRenderer> _cloud;
    /// Seconds between two clouds, and for which one is fully there.
    float _appearPeriod = 0, _runTime = 0;
    float _speed = 0, _fadeSpeed = 1;

    Vector3 _flowDir;
    float _initialScale = 1;
};

} // namespace Tarvish

// Swings a door away from the players inside its node's trigger, and lets it wobble shut when the last has left.
#pragma once

#include "core/time/CoroutineBinder.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class Collider;

class DoorOpener : public Component {
    COMPONENT(DoorOpener, Component)

    void OnAwake() override;
    void OnFixedUpdate() override;
    void OnEntered(Collider* other);
    void OnExited(Collider* other);
    Routine SwingShut();
    float LeafYaw() const;
    void SetLeafYaw(float yaw);

    Link<Node> _doorTarget;

    std::vector<Ref<Collider>> _playersInside;
    float _openTargetYaw = 0;
    CoroutineBinder _closeRoutine;
};

} // namespace Tarvish

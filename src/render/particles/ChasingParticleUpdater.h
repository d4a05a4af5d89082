// Keeps an effect on a moving target without taking on the target's rotation.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class ChasingParticleUpdater : public Component {
    COMPONENT(ChasingParticleUpdater, Component)
public:
    /// The offset is in the axes of the effect's parent.
    void Chase(Node* target, Vector3 followingOffset, bool toGround);
    void Deactive();

private:
    void OnLateUpdate() override;
    void OnDisable() override { _chasingTarget = nullptr; }

    Ref<Node> _chasingTarget;
    Vector3 _followingOffset;
    bool _toGround = false;
};

} // namespace Tarvish

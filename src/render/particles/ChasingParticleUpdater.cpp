#include "render/particles/ChasingParticleUpdater.h"

#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(ChasingParticleUpdater);

void ChasingParticleUpdater::Chase(Node* target, Vector3 followingOffset, bool toGround) {
    SetEnabled(true);
    _chasingTarget = target;
    _followingOffset = followingOffset;
    _toGround = toGround;
    OnLateUpdate(); // It may be too late for this frame's, and the effect would begin where its last use ended.
}

void ChasingParticleUpdater::Deactive() {
    _chasingTarget = nullptr;
    SetEnabled(false);
}

void ChasingParticleUpdater::OnLateUpdate() {
    const Node* parent = GetNode()->Parent();
    if (!_chasingTarget || !parent) return Deactive();
    Vector3 position = _chasingTarget->Position() + parent->Rotation() * _followingOffset;
    if (_toGround) position.y = ParticleManager::GroundDecalHeight;
    GetNode()->SetPosition(position);
}

} // namespace Tarvish

/*
 * Marks a pooled instance when it is disabled and lets ParticleManager bring it back later,
 * through ReturnToPool. The mark also makes the instance count as free, so the pool may take it
 * before that.
 */
#include "render/particles/ParticleHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "render/particles/ChasingParticleUpdater.h"
#include "render/particles/EffectAutoDestruct.h"
#include "render/particles/ParticleManager.h"

namespace Tarvish {

DEFINE_COMPONENT(ParticleHelper);

void ParticleHelper::Initialize(Node& pool) {
    _pool = &pool;
    _particleSystem = GetNode()->Get<ParticleSystem>();
    // Kept because an emission may set a scale of its own, which ReturnToPool has to undo.
    _templateScale = GetNode()->LocalScale();
    if (auto* autoDestruct = GetNode()->Get<EffectAutoDestruct>()) autoDestruct->KeepsForReplay = true;
}

void ParticleHelper::Play() {
    GetNode()->SetActive(true);
    if (_particleSystem) _particleSystem->Play();
}

void ParticleHelper::Stop(bool immediately) {
    if (!immediately && _particleSystem)
        _particleSystem->Stop();
    else
        GetNode()->SetActive(false);
}

bool ParticleHelper::IsAlive() const {
    // Without a particle system, the instance counts as alive for as long as its node is active.
    return !_willBeReturn && GetNode()->IsActive() && (!_particleSystem || _particleSystem->IsAlive());
}

void ParticleHelper::ReturnToPool() {
    // The parent is set before the deactivation, so that OnDisable finds the instance in its pool
    // and does not register it again.
    GetNode()->SetParent(_pool);
    GetNode()->SetActive(false);
    GetNode()->SetLocalScale(_templateScale);
    if (auto* chaser = GetNode()->Get<ChasingParticleUpdater>()) chaser->Deactive();
    _willBeReturn = false;
}

// The hierarchy must not change while it is being deactivated, so the way back is only noted here.
void ParticleHelper::OnDisable() {
    if (GetNode()->Parent() == _pool || !ParticleManager::HasInstance()) return;
    _willBeReturn = true;
    ParticleManager::Instance()->RegisterDisabled(*this);
}

} // namespace Tarvish

/*
 * Hands out instances for one template, preferring a free slot, then a busy one if the pool is
 * full, then a new slot.
 */
#include "render/particles/ParticlePool.h"

#include "app/assets/Asset.h"
#include "engine/base/Time.h"
#include "render/particles/ParticleHelper.h"

#include <algorithm>

namespace Tarvish {

ParticlePool::PooledParticle& ParticlePool::FindSlot(bool limit) {
    for (PooledParticle& slot : _pooledParticles) {
        if (!slot.Helper || !slot.Helper->IsAlive()) return slot;
    }
    // With MaxCount 30 and 30 busy slots, the next limited request takes the one used longest ago,
    // while an unlimited one adds a 31st.
    if (limit && MaxCount > 0 && _pooledParticles.size() >= MaxCount)
        return *std::ranges::min_element(_pooledParticles, {}, &PooledParticle::LastUsedTime);
    return _pooledParticles.emplace_back();
}

ParticleHelper* ParticlePool::Take(bool limit) {
    PooledParticle& slot = FindSlot(limit);
    if (!slot.Helper) {
        Node* instance = Template->Instantiate(_folder);
        // The slot stays empty and is found again by the next request.
        if (!instance) return nullptr;
        slot.Helper = instance->Add<ParticleHelper>();
        slot.Helper->Initialize(*_folder);
    }
    slot.LastUsedTime = Time::Now();
    // Clears what the last use left, and ends that use if the instance was still busy.
    slot.Helper->ReturnToPool();
    return slot.Helper;
}

} // namespace Tarvish

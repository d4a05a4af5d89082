// The instances of one particle effect.
#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace Tarvish {

class ParticleHelper;
class Prefab;

class ParticlePool {
public:
    /// Idle instances lie below the folder.
    explicit ParticlePool(Node& folder) : _folder(&folder) {}

    /// An inactive instance in the folder: a finished one, else the oldest if the pool is full and `limit` allows,
    /// else a new one. Null when the template is faulty.
    ParticleHelper* Take(bool limit);

    std::shared_ptr<Prefab> Template;
    /// 0 for no limit.
    unsigned MaxCount = 10;
    bool WasPreloaded = false;

private:
    struct PooledParticle {
        Ref<ParticleHelper> Helper;
        double LastUsedTime = 0;
    };

    PooledParticle& FindSlot(bool limit);

    Ref<Node> _folder;
    std::vector<PooledParticle> _pooledParticles;
};

} // namespace Tarvish

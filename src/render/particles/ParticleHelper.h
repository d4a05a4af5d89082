// Rides on each pooled instance of an effect: plays and stops it, and sees that it finds its way back to the pool.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class ParticleSystem;

class ParticleHelper : public Component {
    COMPONENT(ParticleHelper, Component)
public:
    /// The id that it serves now.
    int Id = 0;

    void Initialize(Node& pool);
    void Play();
    void Stop(bool immediately);
    bool IsAlive() const;
    bool WillBeReturned() const { return _willBeReturn; }
    /// Leaves it inactive in its folder, without what the last user gave it.
    void ReturnToPool();

private:
    void OnDisable() override;

    Ref<Node> _pool;
    Ref<ParticleSystem> _particleSystem;
    Vector3 _templateScale{1};
    bool _willBeReturn = false;
};

} // namespace Tarvish

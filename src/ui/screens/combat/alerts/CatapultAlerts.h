// The renderer of catapult impacts: a particle effect where the stone will fall, short or long by the warning's span.
#pragma once

#include "render/particles/ParticleType.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"

#include <vector>

namespace Tarvish {

class CatapultAlerts : public AreaOfEffectAlert {
    COMPONENT(CatapultAlerts, AreaOfEffectAlert)

public:
    /// A warning longer than this takes the long effect.
    static constexpr double LongWarning = 2;

    struct AlartSturct {
        int Id = -1;
        double HideAt = 0;
        int ParticleId = 0;
    };

    int ShowCircle(Vector3 position, float radius, double startAt, double finishAt, double showAt,
                   double hideAt) override;
    void Stop(int id, float delay) override;
    void Move(int id, Vector3 position) override;
    const std::vector<AlartSturct>& Shown() const { return _particleDeactiveAt; }

private:
    void OnUpdate() override;

    ParticleType _shortParticle;
    ParticleType _longParticle;
    float _shortParticleBaseSize = 100;
    float _longParticleBaseSize = 100;
    std::vector<AlartSturct> _particleDeactiveAt;
};

} // namespace Tarvish

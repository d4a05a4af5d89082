// The burst over a good milestone result: a first effect at its anchors, then one that lingers, replayed each time the
// widget is shown and stopped at once when it is hidden.
#pragma once

#include "engine/scene/Component.h"
#include "render/particles/ParticleType.h"

#include <vector>

namespace Tarvish {

class PetMilestoneCelebrationWidget : public Component {
    COMPONENT(PetMilestoneCelebrationWidget, Component)

public:
    void ShowParticles();
    void HideParticles();

    const std::vector<int>& Particles() const { return _particles; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    Routine Burst();
    void Emit(const ParticleType& particle, const std::vector<Link<Node>>& anchors);

    ParticleType _startParticle;
    ParticleType _loopParticle;
    std::vector<Link<Node>> _startParticlePositions;
    std::vector<Link<Node>> _loopParticlePositions;
    float _startParticleDelay = 0;
    float _loopParticleDelay = 0;

    RoutineHandle _binder;
    bool _isParticleActivated = false;
    std::vector<int> _particles;
};

} // namespace Tarvish

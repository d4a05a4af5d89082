// Celebrations on the dance game's result panel: an effect at a random point of the panel every few seconds.
#pragma once

#include "engine/scene/Component.h"
#include "render/particles/ParticleType.h"

namespace Tarvish {

class MiniGameDanceResultEffectPlayer : public Component {
    COMPONENT(MiniGameDanceResultEffectPlayer, Component)

public:
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    float NextIntervalTime() const;
    Vector3 EffectPosition() const;

    ParticleType _particle;
    float _intervalMin = 5;
    float _intervalMax = 10;
    bool _isPlaying = false;
    double _nextEffectTime = 0;
};

} // namespace Tarvish

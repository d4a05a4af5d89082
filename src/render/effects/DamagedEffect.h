// What a prop does when it is hit and when it is destroyed: animations at once, particles and sounds after delays.
#pragma once

#include "engine/scene/Component.h"
#include "render/effects/EffectSet.h"

namespace Tarvish {

class DamagedEffect : public Component {
    COMPONENT(DamagedEffect, Component)
public:
    template <class T>
    struct Delayed {
        T Value;
        float Delay = 0;
        FIELDS(Value, Delay)
    };

    struct Effect {
        std::vector<std::string> Animation;
        std::vector<Delayed<ParticleType>> Particles;
        std::vector<Delayed<SoundEventType>> Audios;
        FIELDS(Animation, Particles, Audios)
    };

    void PlayDamaged() { Play(_damagedEffects); }
    void PlayDestoryed() { Play(_destroyedEffects); }
    void Play(const Effect& effect);

private:
    struct Pending {
        double Due = 0;
        EffectSet What;
    };

    void OnUpdate() override;
    void Add(EffectSet effect, float delay);
    void PlayNow(const EffectSet& effect) const;
    void PlayAnimation(const std::string& name) const;

    Effect _damagedEffects;
    Effect _destroyedEffects;
    std::vector<Pending> _pending;
};

} // namespace Tarvish

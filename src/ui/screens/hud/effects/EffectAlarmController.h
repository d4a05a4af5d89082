// Plays the effect that goes with a level-up on a character: a particle that everyone sees, and for the local
// player a camera zoom and shake. The effects are set on the alarm hub's template, one entry a kind.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tarvish {

class EffectAlarmController : public Component {
    COMPONENT(EffectAlarmController, Component)

public:
    NESTED_ENUM(EffectType, SmallLevelUp, LevelUp, PetLevelUp);

    struct Effect {
        EffectType Type = EffectType::SmallLevelUp;
        /// Empty for none.
        std::string Particle;
        std::string ParticleBone;
        bool ParticleFollow = true;
        float ZoomInDelay = 0;
        /// The zoom multiplier reached.
        float ZoomInRatio = 1;
        /// 0 or less for no zoom.
        float ZoomInDuration = 0;
        float ZoomRestoreDuration = 0;
        float ShakeDelay = 0;
        float ShakePower = 0;
        /// 0 or less for no shake.
        float ShakeDuration = 0;
        float ShakeDumpRatio = 0.5f;
        FIELDS(Type, Particle, ParticleBone, ParticleFollow, ZoomInDelay, ZoomInRatio, ZoomInDuration,
               ZoomRestoreDuration, ShakeDelay, ShakePower, ShakeDuration, ShakeDumpRatio)
    };

    /// One effect a kind, as the template lists them.
    using EffectList = std::vector<Effect>;

    /// On the local player.
    void Play(EffectType type) const;
    void Play(const std::string& entityId, EffectType type) const;

    /// The entry of that kind, or null.
    const Effect* Find(EffectType type) const;

private:
    EffectList _effectList;
};

} // namespace Tarvish

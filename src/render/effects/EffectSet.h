// A particle effect and a sound that are played together. Either may be empty.
#pragma once

#include "audio/SoundTypes.h"
#include "render/particles/ParticleType.h"

namespace Tarvish {

struct EffectSet {
    SoundEventType Sound;
    ParticleType Particle;

    FIELDS(Sound, Particle)

    /// Loads both, so that the first playing is immediate.
    void Prepare() const;
};

/// A field that names an integrated effect by its asset path; empty for none.
struct IntegratedEffectType {
    std::string Path;
    FIELDS(Path)

    static IntegratedEffectType FromText(std::string_view path) { return {std::string(path)}; }
    operator std::string_view() const { return Path; }
    bool operator==(const IntegratedEffectType&) const = default;
};

} // namespace Tarvish

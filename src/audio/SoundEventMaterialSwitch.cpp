#include "audio/SoundEventMaterialSwitch.h"

#include <array>

namespace Tarvish::SoundEventMaterialSwitch {
namespace {

using Shared::Region::Biome;

// By water depth level: one always stands in the water of a sink biome, and at most ankle-deep in a dry one.
constexpr std::array SinkDepths{"Foot", "Foot", "Waist", "Swim", "Swim"};
constexpr std::array DryDepths{"Land", "Foot", "Foot", "Foot", "Foot"};

bool IsSinkBiome(Biome biome) {
    return biome >= Biome::ColdOcean && biome <= Biome::Lava;
}

} // namespace

SoundSwitch Get(Biome biome, int waterDepthLevel) {
    const std::string name(EnumName(biome));
    if (biome == Biome::Invalid) return {SoundSwitch::FootstepMaterial, name};
    if (name.empty() || waterDepthLevel < 0 || waterDepthLevel >= std::ssize(DryDepths)) return {};
    return {SoundSwitch::FootstepMaterial, name + (IsSinkBiome(biome) ? SinkDepths : DryDepths)[waterDepthLevel]};
}

} // namespace Tarvish::SoundEventMaterialSwitch

// Names the ground for footstep sounds: a biome and how deep the water is, such as "SandBeachFoot".
#pragma once

#include "audio/SoundTypes.h"
#include "core/shared/Region.h"

namespace Tarvish::SoundEventMaterialSwitch {

/// `waterDepthLevel` runs from 0, land, to 4, deep. An unknown biome or level gives a switch without a group.
SoundSwitch Get(Shared::Region::Biome biome, int waterDepthLevel);

} // namespace Tarvish::SoundEventMaterialSwitch

// The biomes and roles of islands.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Region {

/// The values up to `Volcanic` are the land biomes.
ENUM(Biome, Invalid = -1, TemperateForest, TropicalForest, Desert, Tundra, SnowField, Grassland, SwampMud, Volcanic,
     PebbleBeach = 9, SandBeach, ColdOcean, WarmOcean, River, Lake, Lava);

ENUM(Role, Invalid = -1, Sandbox, Tutorial, Rural = 3, Risky, Outpost, Urban, Safehouse, Instance, Personal);

} // namespace Tarvish::Shared::Region

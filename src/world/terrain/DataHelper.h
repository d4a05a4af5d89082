// The catalogue of natural objects, and small rules about entity types and biomes.
#pragma once

#include "data/terrain/TileRecords.h"
#include "engine/base/OrderedMap.h"
#include "world/terrain/BiomeSpriteInfo.h"

namespace Tarvish::DataHelper {

/// By entity type. It follows the table of naturals, and is empty until that has loaded.
const OrderedMap<int, BiomeSpriteInfo>& GetBiomeSpriteInfos();
const BiomeSpriteInfo* GetBiomeSpriteInfo(int entityType);
/// The first entity type that shows the sprite, or -1.
int GetBiomeSpriteId(std::string_view spriteName);

/// Lists separated by "|". What does not read becomes TemperateForest, or 0.
std::vector<Shared::Region::Biome> ParseBiome(std::string_view text);
std::vector<int> ParseEntityTypes(std::string_view text);

bool IsWarpRushTargetObject(int entityType);

constexpr bool IsMajorBiome(Shared::Region::Biome biome) {
    return biome >= Shared::Region::Biome::TemperateForest && biome <= Shared::Region::Biome::Volcanic;
}

} // namespace Tarvish::DataHelper

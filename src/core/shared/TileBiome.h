// What one byte of an island's biome map holds: the tile's biome in its low six bits, and whether nothing may pass
// over it or grow or be built on it. The game's terrain and the local server read the same maps.
#pragma once

#include "core/shared/Region.h"

#include <cstdint>

namespace Tarvish::Terrain::Util {

using Shared::Region::Biome;

constexpr uint8_t CollidableMask = 128;
constexpr uint8_t NotPlantableMask = 64;
constexpr int BiomeCount = 16;

constexpr bool IsWater(Biome biome) {
    return biome >= Biome::ColdOcean && biome <= Biome::Lake;
}

constexpr bool IsDrinkable(Biome biome) {
    return biome == Biome::River || biome == Biome::Lake;
}

constexpr uint8_t MaskBiome(Biome biome, bool isCollidable, bool isExcludePlant) {
    return uint8_t(int(biome) | (isCollidable ? CollidableMask : 0) | (isExcludePlant ? NotPlantableMask : 0));
}

constexpr bool IsCollidableMasked(uint8_t masked) {
    return masked & CollidableMask;
}

constexpr bool IsNotPlantableMasked(uint8_t masked) {
    return masked & NotPlantableMask;
}

constexpr Biome GetUnmaskedBiome(uint8_t masked) {
    const int number = masked & ~(CollidableMask | NotPlantableMask);
    return number < BiomeCount ? Biome(number) : Biome::Invalid;
}

} // namespace Tarvish::Terrain::Util

// How deep the water stands at a tile corner, read from an island's maps: a byte of the sea and lakes map (the depth
// in its low seven bits, the high one set on a lake) and the depth byte of the river map. The game's terrain wades and
// swims by it, and the local server holds what is built in water to it, so that both read the same maps alike.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Tarvish::Terrain::WaterDepth {

constexpr uint8_t FullDepth = 127;
constexpr uint8_t LakeBit = 128;
/// A lake at its deepest is shallower than the open sea.
constexpr float LakeMaxDepth = 0.7f;

constexpr float OfSea(uint8_t water) {
    return (water & LakeBit) ? 0 : float(water & FullDepth) / FullDepth;
}

/// From 0 to 1, before the lakes' own limit.
constexpr float OfLake(uint8_t water) {
    return (water & LakeBit) ? float(water & FullDepth) / FullDepth : 0;
}

constexpr float OfRiver(uint8_t river) {
    return river / 255.0f;
}

/// The deepest of the three bodies at a corner, with the river's depth as it stands on the map.
constexpr float AtCorner(uint8_t water, uint8_t river) {
    return std::max({OfSea(water), OfLake(water) * LakeMaxDepth, OfRiver(river)});
}

} // namespace Tarvish::Terrain::WaterDepth

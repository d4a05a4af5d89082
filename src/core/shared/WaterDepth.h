// How deep the water stands at a tile corner, read from an island's maps: a byte of the sea and lakes map (the depth
// in its low seven bits, the high one set on a lake) and the depth byte of the river map. The game's terrain wades and
// swims by it, and the local server holds what is built in water to it, so that both read the same maps alike, by the
// same rules: those that the island's template gives its terrain.
#pragma once

#include "engine/math/Curve.h"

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

/// How the lakes' and rivers' depths on the map become the water's.
struct Rules {
    /// A lake at its deepest, against the sea's 1.
    float LakeMaxDepth = WaterDepth::LakeMaxDepth;
    /// From the river's depth on the map to the water's.
    Curve RiverDepthCurve = Curve::Linear();

    bool operator==(const Rules&) const = default;
};

/// The deepest of the three bodies at a corner.
inline float AtCorner(uint8_t water, uint8_t river, const Rules& rules) {
    return std::max({OfSea(water), OfLake(water) * rules.LakeMaxDepth, rules.RiverDepthCurve.Evaluate(OfRiver(river))});
}

} // namespace Tarvish::Terrain::WaterDepth

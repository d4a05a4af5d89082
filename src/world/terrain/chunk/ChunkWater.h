// The depth and flow of the water anywhere on a chunk, whichever body it belongs to.
#pragma once

#include "world/terrain/ChunkData.h"

namespace Tarvish {

/// Tiles and fractional tile positions are local; outside the chunk everything is zero.
class ChunkWater {
public:
    ChunkWater() = default;
    explicit ChunkWater(const ChunkData& data);

    float GetDepth(Vector2 position) const;
    /// Of the tile's four corners.
    float GetTileMinDepth(Point2 tile) const { return std::ranges::min(CornerDepths(tile)); }
    float GetTileMaxDepth(Point2 tile) const { return std::ranges::max(CornerDepths(tile)); }
    /// Of unit length, or zero.
    Vector2 GetFlow(Vector2 position) const;

private:
    std::array<float, 4> CornerDepths(Point2 tile) const;

    std::array<float, CornerGrid::Count> _tileWaterDepth{};
    std::array<Vector2, CornerGrid::Count> _tileWaterFlow{};
};

} // namespace Tarvish

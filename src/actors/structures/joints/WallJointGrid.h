// One joint byte per tile of a terrain chunk: whether a fence post or gate stands there, of which wall material, and
// towards which neighbours it may not link. The walls between joints are drawn by WallJointGridManager.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>

namespace Tarvish {

class TerrainChunkBase;

class WallJointGrid {
public:
    static constexpr int Side = 16;
    static constexpr std::uint8_t MaterialMask = 0x3F;
    /// No wall towards the tile at y − 1.
    static constexpr std::uint8_t YAlignBannedMask = 64;
    /// No wall towards the tile at x − 1.
    static constexpr std::uint8_t XAlignBannedMask = 128;

    void Init(TerrainChunkBase* chunk);
    TerrainChunkBase* Chunk() const { return _chunk.Get(); }

    // Tiles are local to the chunk.
    /// False when out of range or unchanged.
    bool AddWallJoint(Point2 tile, std::uint8_t joint);
    bool RemoveWallJoint(Point2 tile);
    bool IsJoint(Point2 tile) const { return GetJointType(tile) != 0; }
    std::uint8_t GetJointType(Point2 tile) const;
    /// Zeroes every joint and drops the chunk's walls.
    void ClearAllJoints();

    static bool IsValidTileIndex(Point2 tile) { return tile.x >= 0 && tile.y >= 0 && tile.x < Side && tile.y < Side; }
    static int GetGridIndex(Point2 tile) { return tile.x + Side * tile.y; }

private:
    std::array<std::uint8_t, Side * Side> _wallJoints{};
    Ref<TerrainChunkBase> _chunk;
};

} // namespace Tarvish

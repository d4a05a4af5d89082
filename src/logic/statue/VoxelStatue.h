// A small block model that a player paints layer by layer.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvish {

struct Size3 {
    int X = 0, Y = 0, Z = 0;
};

struct VoxelStatue {
    /// A byte a cell, x varying fastest: 0 is empty, n is the palette's colour n - 1.
    std::vector<std::uint8_t> Bytes;
    Size3 Size;
    std::vector<Color> Colors;

    /// These two throw for a cell beyond the last.
    std::uint8_t GetVoxel(int x, int y, int z) const { return Bytes.at(IndexOf(x, y, z)); }
    void SetVoxel(int x, int y, int z, std::uint8_t value) { Bytes.at(IndexOf(x, y, z)) = value; }

    /// None outside the box.
    std::optional<std::uint8_t> TryGetVoxel(int x, int y, int z) const {
        const bool inside = x >= 0 && x < Size.X && y >= 0 && y < Size.Y && z >= 0 && z < Size.Z;
        return inside ? std::optional(GetVoxel(x, y, z)) : std::nullopt;
    }

private:
    int IndexOf(int x, int y, int z) const { return x + Size.X * (y + z * Size.Y); }
};

} // namespace Tarvish

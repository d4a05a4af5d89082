/*
 * Checks how three coordinates map onto one flat byte vector, and that a checked read answers
 * nothing beyond the box.
 */
#include "logic/statue/VoxelStatue.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

VoxelStatue Cube(int edge) {
    return {.Bytes = std::vector<std::uint8_t>(edge * edge * edge), .Size = {edge, edge, edge}, .Colors = {}};
}

// The file holds the bytes as they lie in memory, so the order of the cells is the file's format.
TEST(VoxelStatue, LaysItsCellsOutXFastestThenYThenZ) {
    VoxelStatue statue = Cube(16);
    // Index 1 + 16 * (2 + 3 * 16) is 1 + 16 * 50 = 801.
    statue.SetVoxel(1, 2, 3, 9);
    EXPECT_EQ(statue.Bytes[1 + 16 * (2 + 3 * 16)], 9);
    EXPECT_EQ(statue.Bytes[801], 9);
    EXPECT_EQ(statue.GetVoxel(1, 2, 3), 9);

    // Three different edges show which size multiplies which coordinate: the far corner is 1 + 2 *
    // (2 + 3 * 3) = 23, the last of 24.
    VoxelStatue slab{.Bytes = std::vector<std::uint8_t>(2 * 3 * 4), .Size = {2, 3, 4}, .Colors = {}};
    slab.SetVoxel(1, 2, 3, 5);
    EXPECT_EQ(slab.Bytes.back(), 5) << "the far corner is the last byte";
    slab.SetVoxel(1, 0, 1, 6);
    EXPECT_EQ(slab.Bytes[1 + 2 * (0 + 1 * 3)], 6);
}

// A cell holding 0 is still read as 0, while -1 or the edge itself gives no value.
TEST(VoxelStatue, ReadsNothingOutsideItsBox) {
    VoxelStatue statue = Cube(4);
    statue.SetVoxel(0, 0, 0, 3);
    statue.SetVoxel(3, 3, 3, 4);
    const struct {
        int X, Y, Z;
        std::optional<std::uint8_t> Read;
    } cases[] = {
        {0, 0, 0, 3},   {3, 3, 3, 4},  {1, 1, 1, 0},  {-1, 0, 0, {}}, {0, -1, 0, {}},
        {0, 0, -1, {}}, {4, 0, 0, {}}, {0, 4, 0, {}}, {0, 0, 4, {}},  {4, 4, 4, {}},
    };
    for (const auto& [x, y, z, read] : cases) EXPECT_EQ(statue.TryGetVoxel(x, y, z), read) << x << "," << y << "," << z;
}

} // namespace
} // namespace Tarvish

#include "logic/statue/VoxelStatueFile.h"

#include "core/files/AppData.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(VoxelStatueFile, KeepsTheEdgeWithinBounds) {
    for (const auto& [asked, edge] : std::vector<std::pair<int, int>>{{0, 16}, {-3, 16}, {1, 1}, {8, 8}, {1000, 32}})
        EXPECT_EQ(VoxelStatueFile::EdgeOf(asked), edge) << asked;
}

TEST(VoxelStatueFile, ReadsBackOnlyAStatueOfTheSameEdge) {
    VoxelStatue statue = VoxelStatueFile::Load(8);
    ASSERT_EQ(statue.Bytes.size(), 512u);
    EXPECT_FALSE(statue.Colors.empty());
    statue.SetVoxel(1, 2, 3, 7);
    ASSERT_TRUE(VoxelStatueFile::Save(statue));
    EXPECT_EQ(AppData::ReadAllBytes(VoxelStatueFile::FileName)->size(), 512u);

    EXPECT_EQ(VoxelStatueFile::Load(8).GetVoxel(1, 2, 3), 7);
    // Another edge would read the bytes in other places: it starts empty instead, and the file stays until saved over.
    const VoxelStatue other = VoxelStatueFile::Load(4);
    EXPECT_EQ(std::ranges::count(other.Bytes, 0), 64);
    EXPECT_EQ(VoxelStatueFile::Load(8).GetVoxel(1, 2, 3), 7);
}

} // namespace
} // namespace Tarvish::Testing

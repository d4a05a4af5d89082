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

TEST(VoxelStatueFile, AFileNamingAColourTheBoardLacksStartsEmpty) {
    VoxelStatue statue = VoxelStatueFile::Load(4);
    const auto colours = statue.Colors.size();
    ASSERT_LT(colours, 255u);
    statue.SetVoxel(0, 0, 0, static_cast<std::uint8_t>(colours));
    ASSERT_TRUE(VoxelStatueFile::Save(statue));
    EXPECT_EQ(VoxelStatueFile::Load(4).GetVoxel(0, 0, 0), colours) << "the last colour of the board";

    statue.SetVoxel(0, 0, 0, static_cast<std::uint8_t>(colours + 1));
    ASSERT_TRUE(VoxelStatueFile::Save(statue));
    const VoxelStatue loaded = VoxelStatueFile::Load(4);
    EXPECT_EQ(std::ranges::count(loaded.Bytes, 0), 64);
    // The mesh of what was read can be built: no cell asks for a colour beyond the board.
    for (const std::uint8_t cell : loaded.Bytes) EXPECT_LE(cell, loaded.Colors.size());
}

} // namespace
} // namespace Tarvish::Testing

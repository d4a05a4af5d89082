/*
 * Checks the conversions between world, client, tile and chunk coordinates, and the packing of a
 * biome with its flags into one byte. A tile is 200 units wide and a chunk sixteen tiles, or 3200.
 * Client positions also depend on the static FloatingOrigin::Correction, which is subtracted on
 * the way in and added on the way back.
 */
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Terrain;
using Shared::Region::Biome;

// Truncation makes chunk 0 reach to both sides of the origin: -1 and tile -15 are still in it, and
// chunk -1 begins only at -3200 or tile -16. Rounding down would give -1 for all of them.
TEST(Coordinates, ChunksTruncateTowardsZero) {
    for (const auto [worldX, chunk] : {std::pair{3199.9f, 0}, {3200.0f, 1}, {-1.0f, 0}, {-3200.0f, -1}, {6400.5f, 2}})
        EXPECT_EQ(Util::WorldPositionToChunkCoords({worldX, 0, worldX}), Point2(chunk, chunk)) << worldX;
    for (const auto [tile, chunk] : {std::pair{-1, 0}, {-15, 0}, {-16, -1}, {15, 0}, {16, 1}, {47, 2}})
        EXPECT_EQ(Util::TilePositionToChunkCoords({tile, tile}), Point2(chunk, chunk)) << tile;
}

TEST(Coordinates, TilesAndChunksMeetTheWorldAtTheirCorners) {
    // With true the centre is returned, half a tile further: 3 * 200 + 100 = 700.
    EXPECT_EQ(Util::TilePositionToWorldPosition(Point2(3, 5), true), Vector3(700, 0, 1100));
    EXPECT_EQ(Util::TilePositionToWorldPosition(Point2(3, 5), false), Vector3(600, 0, 1000));
    EXPECT_EQ(Util::TilePositionToWorldPosition(Vector2(0.5f, 1.25f), false), Vector3(100, 0, 250));
    EXPECT_EQ(Util::WorldPositionToTilePosition({650, 7, 1010}), Vector2(3.25f, 5.05f));
    EXPECT_EQ(Util::ChunkCoordsToWorldPosition({2, 3}), Vector3(6400, 0, 9600));
}

TEST(Coordinates, ClientPositionsAreWorldPositionsLessTheCorrectionInForce) {
    // The first conversion below is expected to change nothing, which holds only while the
    // correction is zero, so the test stops here otherwise.
    ASSERT_EQ(FloatingOrigin::Correction, Vector3()) << "none before the player is placed";
    EXPECT_EQ(Util::WorldPositionToClientPosition(Vector3(6500, 3, 12900)), Vector3(6500, 3, 12900));

    // Two chunks along x and four along z, so chunk {2, 4} now begins at the client's origin.
    FloatingOrigin::Correction = {6400, 0, 12800};
    const WorldPosition wire{6500, 12900};
    EXPECT_EQ(wire.ToClientPosition(), Vector3(100, 0, 100));
    EXPECT_EQ(Util::WorldPositionToClientPosition(wire.ToVector2()), Vector3(100, 0, 100));
    EXPECT_EQ(Util::ClientPositionToWorldPosition({100, 5, 100}), Vector3(6500, 5, 12900));
    // The correction is added before dividing: 6500 / 3200 gives 2 and 12900 / 3200 gives 4.
    EXPECT_EQ(Util::ClientPositionToChunkCoords({100, 0, 100}), Point2(2, 4));
    EXPECT_EQ(Util::TilePositionToClientPosition(Point2(32, 64), true), Vector3(100, 0, 100));
    // The second argument becomes the height and takes no part in the shift.
    EXPECT_EQ(Util::ChunkCoordsToClientPosition(Vector2(2, 4), 30), Vector3(0, 30, 0));

    WorldPosition stored;
    stored.SetFromClientPosition({-100, 40, 300});
    EXPECT_EQ(stored, (WorldPosition{6300, 13100})) << "the height is dropped";
    // The correction is shared, so it goes back to zero for the tests that follow.
    FloatingOrigin::Correction = {};
}

TEST(Coordinates, MaskedBiomeBytes) {
    // The low six bits hold the biome, 128 marks it collidable and 64 not plantable: 128 + 12 =
    // 140, and 128 + 64 + 15 = 207.
    EXPECT_EQ(Util::MaskBiome(Biome::WarmOcean, true, false), 140);
    EXPECT_EQ(Util::MaskBiome(Biome::Lava, true, true), 207);
    EXPECT_EQ(Util::MaskBiome(Biome::Invalid, false, false), 255) << "cut to eight bits";
    EXPECT_EQ(Util::GetUnmaskedBiome(140), Biome::WarmOcean);
    // 63, all six biome bits set, is read back as Invalid.
    EXPECT_EQ(Util::GetUnmaskedBiome(63), Biome::Invalid);
    EXPECT_EQ(Util::GetUnmaskedBiome(8 | Util::NotPlantableMask), Biome(8));
    EXPECT_TRUE(Util::IsCollidableMasked(255));
    EXPECT_FALSE(Util::IsCollidableMasked(Util::NotPlantableMask | 10));
    EXPECT_TRUE(Util::IsNotPlantableMasked(Util::MaskBiome(Biome::Desert, false, true)));

    // Both oceans are water but not drinkable, so neither test can stand in for the other.
    for (const auto [biome, water, drinkable] : {std::tuple{Biome::Invalid, false, false},
                                                 {Biome::SandBeach, false, false},
                                                 {Biome::ColdOcean, true, false},
                                                 {Biome::WarmOcean, true, false},
                                                 {Biome::River, true, true},
                                                 {Biome::Lake, true, true},
                                                 {Biome::Lava, false, false}}) {
        EXPECT_EQ(Util::IsWater(biome), water) << int(biome);
        EXPECT_EQ(Util::IsDrinkable(biome), drinkable) << int(biome);
    }
}

} // namespace
} // namespace Tarvish

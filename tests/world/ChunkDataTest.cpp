/*
 * Checks how the bytes of a terrain chunk become biomes, water, rivers and landmarks, and what is
 * built from them: blended ground meshes, water depths and wet-tile masks. Most tests fill a chunk
 * with one biome, change a few cells or corners by index, and compare the result with figures
 * worked out by hand. Biome cells lie 18 to a row with a border of one around the tiles, while
 * water and river values lie on tile corners. The terrain's metadata, water thresholds and chunk
 * count are static, so tests that need them set them first.
 */
#include "engine/render/Mesh.h"
#include "world/terrain/ChunkHash.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/TerrainWater.h"
#include "world/terrain/chunk/ChunkWater.h"
#include "world/terrain/chunk/GroundBlend.h"
#include "world/terrain/chunk/TerrainChunk_PC.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Shared::Region::Biome;
using testing::ElementsAre;

// 18 x 18 biome bytes, 17 x 17 water bytes and three river bytes for each of the same corners: 324
// + 289 + 867 = 1480.
constexpr size_t GridsLength = 1480;

// RiverData is optional and must be given a value here, because tests write straight through it.
ChunkData DryChunk(Biome biome) {
    ChunkData data;
    data.Biomes.fill(uint8_t(biome));
    data.RiverData.emplace();
    return data;
}

TEST(ChunkData, AcceptsOnlyWholeLandmarkRecordsAfterTheGrids) {
    // A landmark takes 16 bytes, so 1496 is the grids and one record. A single byte over is
    // refused rather than ignored.
    for (const auto [length, isValid] : {std::pair{0, false}, {1479, false}, {1480, true}, {1481, false}, {1496, true}})
        EXPECT_EQ(ChunkData().LoadFromBytes(std::vector<uint8_t>(length)), isValid) << length;
}

TEST(ChunkData, ReadsGridsAndLandmarks) {
    std::vector<uint8_t> body(GridsLength);
    // Tile {0, 0} is one row and one column in from the border: 1 + 1 * 18 = 19.
    body[19] = 140;
    // 192 is 128 + 64: the high bit marks a lake and the other seven hold the depth, 64 / 127 =
    // 0.504. Asked for the ocean, the same corner gives 0.
    body[324] = 192;
    // The river grid begins at 324 + 289 = 613, and the depth is the third byte of a corner.
    body[613 + 2] = 255;
    // The numbers of two bytes have the low byte first, and 0xF6, 0xFF is the signed value -10.
    // Writing the record back must give the same sixteen bytes.
    const std::vector<uint8_t> landmark = {10, 0, 20, 0, 5, 0, 45, 16, 0, 0xF6, 0xFF, 0, 0, 100, 100, 100};
    body.insert(body.end(), landmark.begin(), landmark.end());

    ChunkData data;
    ASSERT_TRUE(data.LoadFromBytes(body));
    EXPECT_EQ(data.BiomeAt({0, 0}), Terrain::Util::MaskBiome(Biome::WarmOcean, true, false));
    EXPECT_NEAR(data.WaterData.GetWaterDepth({0, 0}, WaterBody::Lake), 0.504, 0.001);
    EXPECT_EQ(data.WaterData.GetWaterDepth({0, 0}, WaterBody::Ocean), 0);
    // River positions are fractions of the chunk: 1/32 is half of one of its sixteen tiles, midway
    // between a corner of depth 1 and one of 0.
    EXPECT_EQ(data.RiverData->GetRiverDepth({1 / 32.0f, 0}), 0.5f);
    EXPECT_THAT(data.Landmarks, ElementsAre(LandmarkInfo{{10, 20}, 5, 45, 16, -10, 0, 100, 100, 100}));
    EXPECT_EQ(LandmarkInfo::ToBytes(data.Landmarks), landmark);
    EXPECT_EQ(NaturalInfo::FromBytes(std::vector<uint8_t>(13)).size(), 2u);
}

TEST(GroundBlend, SharesEachCornerAmongItsFourTiles) {
    ChunkData data = DryChunk(Biome::Desert);
    // Only the border row becomes sand. Slots go to the grounds in the order in which the grid
    // first shows them, so sand comes before the desert that fills the rest.
    std::fill_n(data.Biomes.begin(), ChunkData::NumTilesInBiomes, uint8_t(Biome::SandBeach));
    // The river cell takes a share under Lake, as no slot of its own appears among the types.
    data.Biomes[5 + 5 * 18] = uint8_t(Biome::River);
    data.Biomes[9 + 9 * 18] = uint8_t(Biome::Lake) | Terrain::Util::NotPlantableMask;

    const GroundBlend blend(data);
    EXPECT_THAT(blend.Types(), ElementsAre(Biome::SandBeach, Biome::Desert, Biome::Lake));
    // Corner {x, y} touches the cells x and x + 1 of the rows y and y + 1. Here two are border
    // sand and two desert; at {4, 4} one of the four is the river cell {5, 5}, hence 0.25.
    EXPECT_THAT(blend.WeightsAt({3, 0}), ElementsAre(0.5f, 0.5f, 0, 0, 0, 0));
    EXPECT_THAT(blend.WeightsAt({4, 4}), ElementsAre(0, 0.75f, 0.25f, 0, 0, 0));
}

TEST(GroundBlend, DrawsSurplusAndUnknownGroundsAsTheFirst) {
    ChunkData data = DryChunk(Biome::Lava);
    // Six different grounds take all six slots before the first lava cell is reached, so lava is
    // the surplus one. The corner at {10, 10} touches three lava cells and the unknown 63, and all
    // four quarters fall to slot 0.
    std::iota(data.Biomes.begin(), data.Biomes.begin() + 6, 0);
    data.Biomes[10 + 10 * 18] = 63;
    const GroundBlend blend(data);
    EXPECT_EQ(blend.Types().size(), 6u);
    EXPECT_THAT(blend.WeightsAt({10, 10}), ElementsAre(1, 0, 0, 0, 0, 0));

    Mesh mesh;
    GroundBlend::BuildMesh(mesh, 0.5f, false);
    EXPECT_EQ(mesh.Positions().front(), Vector3(-1600, 0, -1600));
    EXPECT_NEAR(mesh.Positions().back().z, 1601.5635, 0.001);
    // Each tile has four vertices of its own, so this is the last vertex of the tile with index
    // 17.
    EXPECT_NEAR(glm::distance(Vector2(mesh.Uv(0, 4 * 17 + 3)), Vector2(0.499f, 0.999f)), 0, 1e-5);
}

TEST(GroundBlend, PartsTheTilesByTheGroundsTheyShow) {
    ChunkData data = DryChunk(Biome::Desert);
    data.Biomes[5 + 5 * 18] = uint8_t(Biome::SandBeach);
    // Nine cells make a block of three by three, with columns and rows 10 to 12.
    for (int cell = 0; cell < 9; ++cell) data.Biomes[10 + cell % 3 + (10 + cell / 3) * 18] = uint8_t(Biome::SandBeach);
    data.Biomes[6 + 5 * 18] = uint8_t(Biome::Tundra);
    const GroundBlend blend(data);
    // The masks returned below have bit n set for slot n of this list: 0b101 is desert with
    // tundra, 0b010 sand alone.
    ASSERT_THAT(blend.Types(), ElementsAre(Biome::Desert, Biome::SandBeach, Biome::Tundra));

    Mesh mesh;
    GroundBlend::BuildMesh(mesh, 1, false);
    // A chunk here before had more parts: they are left empty.
    mesh.SetTriangles({0, 1, 2}, 6);
    // The tiles that show several grounds first, then each ground alone, by slot.
    EXPECT_THAT(blend.ApplyApartTo(mesh), ElementsAre(0b011, 0b101, 0b111, 0b001, 0b010));
    // A tile reaches the cells of the grid from its own to two beyond: the lone cell of sand touches nine tiles, the
    // tundra beside it nine, six of them the same; the block of sand touches 25, and only its middle tile sees no
    // desert.
    constexpr size_t DesertAndSand = 3 + 24, DesertAndTundra = 3, AllThree = 6, SandAlone = 1;
    // Setting part 6 beforehand made seven parts. Five are used now, and the last two must end up
    // empty, or triangles of the earlier chunk would still be drawn.
    ASSERT_EQ(mesh.SubMeshCount(), 7);
    EXPECT_EQ(mesh.Triangles(0).size(), 6 * DesertAndSand);
    EXPECT_EQ(mesh.Triangles(1).size(), 6 * DesertAndTundra);
    EXPECT_EQ(mesh.Triangles(2).size(), 6 * AllThree);
    EXPECT_EQ(mesh.Triangles(3).size(),
              6 * (Terrain::Util::TilesInChunk - DesertAndSand - DesertAndTundra - AllThree - SandAlone));
    EXPECT_EQ(mesh.Triangles(4).size(), 6 * SandAlone);
    for (int part = 5; part < mesh.SubMeshCount(); ++part) EXPECT_TRUE(mesh.Triangles(part).empty());

    // Each part's weights are those of its own grounds, in the order of their slots: a tile of desert alone has all of
    // it on its first, and a corner of desert and tundra shares them on its first two.
    for (const int vertex : mesh.Triangles(3)) {
        EXPECT_EQ(mesh.Colors()[vertex], Color(1, 0, 0, 0));
        EXPECT_EQ(mesh.Uv(1, vertex), Vector4(0));
    }
    // Tundra has slot 2 in the chunk but the second place in this part, so its share is in g and
    // not in b.
    for (const int vertex : mesh.Triangles(1)) {
        const Color shares = mesh.Colors()[vertex];
        EXPECT_FLOAT_EQ(shares.r + shares.g, 1);
        EXPECT_EQ(shares.b + shares.a, 0);
    }
    // A corner within the block of sand touches sand alone, yet its tile still reaches desert and
    // so stays in the mixed part.
    const auto mixed = std::ranges::max(mesh.Triangles(0), {}, [&](int vertex) { return mesh.Colors()[vertex].g; });
    EXPECT_EQ(mesh.Colors()[mixed], Color(0, 1, 0, 0));
}

TEST(GroundBlend, LeavesOutTheTilesItIsToldAndTheGroundsOnlyTheyShow) {
    ChunkData data = DryChunk(Biome::Desert);
    data.Biomes[12 + 12 * 18] = uint8_t(Biome::SandBeach);
    const GroundBlend blend(data);
    Mesh mesh;
    GroundBlend::BuildMesh(mesh, 1, false);
    // Counts the indices over all parts, six for each tile that is drawn, whichever part it went
    // to.
    const auto total = [&] {
        size_t indices = 0;
        for (int part = 0; part < mesh.SubMeshCount(); ++part) indices += mesh.Triangles(part).size();
        return indices;
    };
    const size_t mixed = blend.ApplyApartTo(mesh).size();
    ASSERT_EQ(mixed, 2u) << "desert and sand, and desert alone";

    // The left half of the chunk, beside the sand: its tiles have no quad, and every corner keeps its vertex.
    const auto leftHalf = [](Point2 tile) { return tile.x < Terrain::Util::NumTilesInChunkX / 2; };
    // The sand at cell 12 is seen by the tiles 10 to 12, all in the right half, so both parts
    // remain.
    EXPECT_EQ(blend.ApplyApartTo(mesh, leftHalf).size(), 2u);
    EXPECT_EQ(total(), 6u * Terrain::Util::TilesInChunk / 2);
    EXPECT_EQ(mesh.Colors().size(), size_t(4 * Terrain::Util::TilesInChunk));

    // Every tile that sees the sand left out: only the desert's part is drawn, and the mixed one is empty.
    const auto nearSand = [](Point2 tile) { return std::max(std::abs(tile.x - 11), std::abs(tile.y - 11)) <= 2; };
    // The 25 tiles left out, 9 to 13 each way, include all nine that reach the sand. With no tile
    // left to show it, its mask is not returned.
    EXPECT_THAT(blend.ApplyApartTo(mesh, nearSand), ElementsAre(0b001));
    EXPECT_EQ(total(), 6u * (Terrain::Util::TilesInChunk - 25));
    // The desert moves up from part 1 to part 0, so its old triangles in part 1 must be cleared or
    // those tiles would be drawn twice.
    EXPECT_TRUE(mesh.Triangles(1).empty());
}

TEST(ChunkWater, TakesTheDeepestBodyAndFlowsOnlyInRivers) {
    // The thresholds are static and may hold what another test set, so they are put back to their
    // defaults before the water is built.
    TerrainWater::Current = {};
    ChunkData data = DryChunk(Biome::Lake);
    data.WaterData.Bytes[CornerGrid::Index({1, 0})] = 255;
    data.WaterData.Bytes[CornerGrid::Index({8, 8})] = 25;
    // Three bytes a corner: 255 and 128 are a flow along x with almost none along y, and the last
    // 255 is full depth.
    std::ranges::copy(std::array{255, 128, 255}, &data.RiverData->Bytes[3 * CornerGrid::Index({8, 8})]);

    const ChunkWater water(data);
    // A full lake byte counts as 0.7 here, and a point a quarter of the way to it from a dry
    // corner gets a quarter of that.
    EXPECT_FLOAT_EQ(water.GetDepth({0.25f, 0}), 0.7f / 4);
    // Of the four corners of tile {7, 7} only {8, 8} is wet, where the river's 1 wins over the
    // shallow value in the water grid.
    EXPECT_FLOAT_EQ(water.GetTileMaxDepth({7, 7}), 1);
    EXPECT_EQ(water.GetTileMinDepth({7, 7}), 0);
    // The flow keeps its full strength although the other three corners are dry: they do not thin
    // it out.
    EXPECT_NEAR(water.GetFlow({7.5f, 7.5f}).x, 1, 0.001);
    EXPECT_EQ(water.GetFlow({2, 2}), Vector2());
    EXPECT_EQ(water.GetDepth({16, 8}), 0);
}

TEST(WaterMask, FlagsOnlyTheTilesThatAreWet) {
    ChunkData data = DryChunk(Biome::Lake);
    data.WaterData.Bytes[CornerGrid::Index({6, 2})] = 128 + 38;
    data.RiverData->Bytes[3 * CornerGrid::Index({1, 5}) + 2] = 4;
    // Lake depth 38 of 127 and river depth 4 still count as dry. With no wet tile there is no mask
    // at all, rather than an empty one.
    EXPECT_FALSE(data.WaterData.CreateWaterMask(WaterBody::Lake, nullptr, {}));
    EXPECT_FALSE(data.RiverData->CreateRiverMask());

    data.WaterData.Bytes[CornerGrid::Index({6, 2})] = 255;
    data.RiverData->Bytes[3 * CornerGrid::Index({1, 5}) + 2] = 5;
    const WaterMask lake = data.WaterData.CreateWaterMask(WaterBody::Lake, nullptr, {}).value();
    EXPECT_EQ(std::ranges::count(lake.Tiles, true, &WaterMask::Tile::HasWater), 1);
    // A mask tile covers four terrain tiles each way, so corner {6, 2} is in tile 1. The lake has
    // a vertex at every second corner, three to a row: 1 + 1 * 3 = 4.
    EXPECT_EQ(lake.Tiles[1].Vertices[4].Color, (Color32{255, 255, 255, 0}));
    const WaterMask river = data.RiverData->CreateRiverMask().value();
    // The river has a vertex at every corner, five to a row: {1, 5} is one in and one down in tile
    // 4, and 1 + 1 * 5 = 6.
    EXPECT_EQ(river.Tiles[4].Vertices[6].Color, (Color32{0, 0, 5, 5}));
    // A dry vertex gets 127 for both parts of its flow, the middle of the byte, and not the zeros
    // stored for the corner.
    EXPECT_EQ(river.Tiles[4].Vertices[0].Color, (Color32{127, 127, 0, 0}));
}

TEST(TerrainWater, ClassifiesSlowsAndSinks) {
    using enum TerrainWater::WaterDepthLevel;
    TerrainWater::Current = {
        .LandDepthThreshold = 0.2f, .WaterFootDepth = 0.2f, .WaterWalkingDepth = 0.5f, .DeepWaterDepth = 0.95f};
    // A depth equal to the land threshold is still land. From 0.8 to 1 the level changes, but
    // speed and height stay at 0.5 and -125.
    const std::tuple<float, TerrainWater::WaterDepthLevel, float, float> cases[] = {{0.2f, Land, 1, 0},
                                                                                    {0.35f, Foot, 1, -35},
                                                                                    {0.6f, Waist, 0.68f, -97.5f},
                                                                                    {0.8f, Swim, 0.5f, -125},
                                                                                    {1, Deep, 0.5f, -125}};
    for (const auto& [depth, level, speed, height] : cases) {
        EXPECT_EQ(TerrainWater::GetWaterDepthLevel(depth), level) << depth;
        EXPECT_NEAR(TerrainWater::GetRelativeSpeed(depth), speed, 0.001) << depth;
        EXPECT_NEAR(TerrainWater::GetWorldHeight(depth), height, 0.001) << depth;
    }
    EXPECT_FALSE(TerrainWater::IsTooDeepToSwim(0.6f, 0));
    EXPECT_TRUE(TerrainWater::IsTooDeepToSwim(0.8f, 0));
    // The second argument raises the limit: at 0.5 a depth of 0.8 can be swum but 0.9 cannot. Even
    // at 1 it does not open the full depth.
    EXPECT_FALSE(TerrainWater::IsTooDeepToSwim(0.8f, 0.5f));
    EXPECT_TRUE(TerrainWater::IsTooDeepToSwim(0.9f, 0.5f));
    EXPECT_TRUE(TerrainWater::IsTooDeepToSwim(1, 1));
}

TEST(TerrainMeta, ChecksTheSizeAndChoosesTheWaterStyles) {
    // Both ends of the range, 64 and 2048, are accepted.
    for (const auto [tiles, isValid] : {std::pair{63, false}, {64, true}, {2048, true}, {2049, false}})
        EXPECT_EQ(TerrainMeta::Apply({.TileCount = {tiles, tiles}}), isValid) << tiles;

    TerrainMeta::Apply({.TileCount = {100},
                        .IsColdOcean = true,
                        .LakeType = 9,
                        .RiverType = 6,
                        .Landmarks = {{7, "Models/Arch.prefab"}},
                        .Indicators = {{{1, 2}, 5}, {{1}, 6}}});
    // 100 tiles hold six whole chunks of sixteen; the four tiles left over do not count.
    EXPECT_EQ(TerrainMeta::ChunkCount, 6);
    EXPECT_EQ(TerrainMeta::LakeType + TerrainMeta::OceanType + TerrainMeta::RiverType,
              "temperate_forestcold_oceanswamp_mud");
    EXPECT_TRUE(TerrainMeta::HasGlobalIndicator(5, {1, 2}));
    EXPECT_FALSE(TerrainMeta::HasGlobalIndicator(6, {1, 0}));
    // Paths are matched without regard to case, so a known model keeps its id. One that is not
    // listed is given a new id, here 3001.
    EXPECT_EQ(TerrainMeta::GetOrAddLandmarkId("models/arch.prefab"), 7);
    EXPECT_EQ(TerrainMeta::GetOrAddLandmarkId("Models/Tower.prefab"), 3001);
    TerrainMeta::Reset();
    EXPECT_EQ(TerrainMeta::GetLandmarkPrefab(7), "");
}

// On PC a sprite stands as the high-quality model kept beside its collection, one folder up from a data folder.
TEST(TerrainChunk_PC, FindsTheModelOfASpriteBesideItsCollection) {
    // A last folder whose name begins with "Data" is dropped, but one higher up is kept. A path
    // that does not begin with "Sprite/" gives an empty result.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Sprite/Forest/Trees/Data/oak.json", "Models/Prop/hq_nature/Forest/Trees/hq_oak.prefab"},
        {"Sprite/Forest/Trees/oak.json", "Models/Prop/hq_nature/Forest/Trees/hq_oak.prefab"},
        {"Sprite/Forest/DataSet2/oak.json", "Models/Prop/hq_nature/Forest/hq_oak.prefab"},
        {"Sprite/Forest/Trees/DataSet2/x/oak.json", "Models/Prop/hq_nature/Forest/Trees/DataSet2/x/hq_oak.prefab"},
        {"Props/Forest/Data/oak.json", ""},
        {"oak.json", ""},
    };
    for (const auto& [collection, model] : cases)
        EXPECT_EQ(TerrainChunk_PC::GetHqPrefabPath(collection, "oak"), model) << collection;
}

TEST(ChunkHash, IsTheStandardHashOfTileAndCategorySeededByTheChunk) {
    using enum ChunkHash::Category;
    // The count is set directly because a chunk's seed depends on it; Reset at the end keeps it
    // from later tests.
    TerrainMeta::ChunkCount = 4;
    EXPECT_EQ(ChunkHash::CreateKey({3, 2}, GrassColor, 1), 804);
    // XXH32 of four zero bytes with the seed 0.
    EXPECT_FLOAT_EQ(ChunkHash({0, 0}).Value({0, 0}, GrassBiome), float(0x08D6D969) * 0x1p-32f);
    // The seed is x + y * ChunkCount: -1 + 5 * 4 and 3 + 4 * 4 are both 19, so these chunks share
    // their values, while {4, 3} gives 16.
    EXPECT_EQ(ChunkHash({-1, 5}).Value({1, 1}, FireFly), ChunkHash({3, 4}).Value({1, 1}, FireFly));
    EXPECT_NE(ChunkHash({4, 3}).Value({1, 1}, FireFly), ChunkHash({3, 4}).Value({1, 1}, FireFly));
    TerrainMeta::Reset();
}

} // namespace
} // namespace Tarvish

#include "engine/io/Content.h"
#include "offline/world/Garden.h"
#include "offline/world/TerrainLoader.h"
#include "support/engine/Sandbox.h"

namespace Tarvish::Offline {
namespace {

using namespace testing;

TEST(TerrainLoader, GivesAFlatIslandForAMissingOrDamagedArchive) {
    const auto archive = Content::Read("offline/terrains/pe10tr_2.zip").value();
    EXPECT_EQ(TerrainLoader::LoadZip(archive).Info.RegionTemplate, "pe10tr_2");

    for (const auto& terrain :
         {TerrainLoader::Load("../none"), TerrainLoader::LoadZip(archive.substr(0, archive.size() / 2))}) {
        EXPECT_EQ(terrain.NumChunks(), Point2(16, 16));
        EXPECT_EQ(terrain.EntryPoint(), Point2(63, 71));
        EXPECT_THAT(terrain.GetChunkRiver({15, 15}), AllOf(SizeIs(17 * 17 * 3), Each(0)));
    }
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("not a zip"));
}

TEST(TerrainData, CutsAChunkWithItsBorderAndRepeatsTheIslandsEdge) {
    TerrainData terrain{.Biomes = Bytes(32 * 16), .Ocean = Bytes(33 * 17), .Width = 32, .Height = 16};
    for (size_t i = 0; i < terrain.Biomes.size(); ++i) terrain.Biomes[i] = i % 32 + 100 * (i / 32 == 15);
    for (size_t i = 0; i < terrain.Ocean.size(); ++i) terrain.Ocean[i] = i % 33;

    const auto biomes = terrain.GetChunkBiomes({1, 0}), ocean = terrain.GetChunkOcean({1, 0});
    EXPECT_THAT((Bytes{biomes[0], biomes[1], biomes[16], biomes[17], biomes.back()}), ElementsAre(15, 16, 31, 31, 131));
    EXPECT_THAT((Bytes{ocean[0], ocean[16], ocean[17]}), ElementsAre(16, 32, 16));
}

TEST(Garden, KeepsWhatWasAddedWhereNothingGrew) {
    const auto bare = TerrainLoader::LoadZip("");
    WorldContext world;
    Garden garden(bare, world);
    EXPECT_TRUE(garden.Add({20, 5}, 10001) && garden.Add({21, 5}, 10001) && garden.Add({20, 5}, 10002));
    EXPECT_TRUE(garden.Remove({21, 5}));
    EXPECT_THAT(NaturalInfo::FromBytes(Garden(bare, world).OfChunk({1, 0})), ElementsAre(NaturalInfo{{20, 5}, 10002}));
}

} // namespace
} // namespace Tarvish::Offline

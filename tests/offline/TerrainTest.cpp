#include "engine/io/Content.h"
#include "offline/world/Garden.h"
#include "offline/world/TerrainLoader.h"
#include "support/engine/Sandbox.h"

#include <zip.h>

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

/// An archive of these entries, made in memory.
std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(memory);
    zip_t* writer = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, body] : entries)
        zip_file_add(writer, name.c_str(), zip_source_buffer(writer, body.data(), body.size(), 0), 0);
    zip_close(writer);
    std::string bytes;
    if (zip_source_open(memory) == 0) {
        zip_source_seek(memory, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(memory)));
        zip_source_seek(memory, 0, SEEK_SET);
        zip_source_read(memory, bytes.data(), bytes.size());
        zip_source_close(memory);
    }
    zip_source_free(memory);
    return bytes;
}

TEST(TerrainLoader, KnowsEntriesByTheEndOfTheirNameAndSizesMissingMapsByTheTileCount) {
    const std::string biomes(256 * 256, '\3');
    const auto foldered = TerrainLoader::LoadZip(ArchiveOf({{"island/WHOLE.BIOMES", biomes}, {"notes.txt", "x"}}));
    EXPECT_EQ(foldered.Biomes, Bytes(biomes.begin(), biomes.end())) << "a name in capitals, inside a folder";
    EXPECT_EQ(foldered.EntryPoint(), Point2(63, 71)) << "and the default metadata without an info.yml";

    const auto small = TerrainLoader::LoadZip(ArchiveOf({{"info.yml", R"({"tile_count": [128, 64]})"}}));
    EXPECT_EQ(small.Width, 128);
    EXPECT_EQ(small.Height, 64);
    EXPECT_THAT(small.Biomes, AllOf(SizeIs(8192), Each(0)));
    EXPECT_THAT(small.Ocean, AllOf(SizeIs(8385), Each(0)));
    EXPECT_THAT(small.Rivers, AllOf(SizeIs(25155), Each(0)));
    EXPECT_THAT(small.Landmarks, IsEmpty());
    EXPECT_THAT(small.Garden, IsEmpty());
}

TEST(TerrainData, CutsAChunkWithItsBorderAndRepeatsTheIslandsEdge) {
    TerrainData terrain{.Biomes = Bytes(32 * 16), .Ocean = Bytes(33 * 17), .Width = 32, .Height = 16};
    for (size_t i = 0; i < terrain.Biomes.size(); ++i) terrain.Biomes[i] = i % 32 + 100 * (i / 32 == 15);
    for (size_t i = 0; i < terrain.Ocean.size(); ++i) terrain.Ocean[i] = i % 33;

    const auto biomes = terrain.GetChunkBiomes({1, 0}), ocean = terrain.GetChunkOcean({1, 0});
    EXPECT_THAT((Bytes{biomes[0], biomes[1], biomes[16], biomes[17], biomes.back()}), ElementsAre(15, 16, 31, 31, 131));
    EXPECT_THAT((Bytes{ocean[0], ocean[16], ocean[17]}), ElementsAre(16, 32, 16));
}

TEST(TerrainData, LandsCharactersOnTheFirstEntryPointThatNamesATile) {
    const std::pair<std::vector<std::vector<int>>, Point2> cases[] = {
        {{{63, 71}}, {63, 71}}, {{{63, 71, 2}, {5, 5}}, {63, 71}}, {{}, {16, 8}},
        {{{5}}, {16, 8}},       {{{}, {5, 5}}, {16, 8}},
    };
    for (const auto& [entries, tile] : cases) {
        TerrainData terrain{.Width = 32, .Height = 16};
        terrain.Info.EntryPoints = entries;
        EXPECT_EQ(terrain.EntryPoint(), tile) << testing::PrintToString(entries);
    }
}

// A chunk's landmarks are sent with its terrain, so each lies in the chunk of its tile; the few that a template puts
// beyond the last whole chunk belong to none, and are named in the log rather than lost without a word.
TEST(TerrainData, GroupsLandmarksByTheChunkOfTheirTile) {
    const auto landmark = [](uint16_t x, uint16_t y, uint16_t id) { return LandmarkInfo{{x, y}, id}; };
    const std::vector<LandmarkInfo> all{landmark(1, 1, 1), landmark(17, 2, 2), landmark(3, 15, 3), landmark(35, 3, 4),
                                        landmark(16, 0, 5)};
    TerrainData terrain{.Landmarks = LandmarkInfo::ToBytes(all), .Width = 40, .Height = 20};
    const auto byChunk = terrain.LandmarksByChunk();
    const auto in = [&](Point2 chunk) {
        const auto found = byChunk.find(chunk);
        return found != byChunk.end() ? LandmarkInfo::FromBytes(found->second).value() : std::vector<LandmarkInfo>();
    };
    EXPECT_EQ(byChunk.size(), 2u);
    EXPECT_THAT(in({0, 0}), ElementsAre(all[0], all[2]));
    EXPECT_THAT(in({1, 0}), ElementsAre(all[1], all[4]));
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("leaves out 1 landmarks"));

    terrain.Landmarks.resize(20);
    EXPECT_THAT(terrain.LandmarksByChunk(), IsEmpty());
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("Invalid byte size: 20"));
}

TEST(Garden, KeepsWhatWasAddedWhereNothingGrew) {
    const auto bare = TerrainLoader::LoadZip("");
    WorldContext world;
    Garden garden(bare, world);
    EXPECT_TRUE(garden.Add({20, 5}, 10001) && garden.Add({21, 5}, 10001) && garden.Add({20, 5}, 10002));
    EXPECT_EQ(garden.Remove({21, 5}), Garden::Removal::Removed);
    EXPECT_THAT(NaturalInfo::FromBytes(Garden(bare, world).OfChunk({1, 0})), ElementsAre(NaturalInfo{{20, 5}, 10002}));
}

// Only what grows is taken away: a tile that is bare, twice removed or in a chunk where nothing grew is not remembered
// as cleared, or every tile of the island could end up in its save.
TEST(Garden, RemembersOnlyTheRemovalOfWhatGrew) {
    const auto bare = TerrainLoader::LoadZip("");
    WorldContext world;
    Garden garden(bare, world);
    ASSERT_TRUE(garden.Add({20, 5}, 10001));
    EXPECT_EQ(garden.Remove({20, 5}), Garden::Removal::Removed);
    for (const Point2 tile : {Point2{20, 5}, Point2{21, 5}, Point2{60, 40}})
        EXPECT_EQ(garden.Remove(tile), Garden::Removal::NothingThere) << tile.ToString();
    EXPECT_EQ(garden.Remove({-1, 5}), Garden::Removal::OffTheIsland);
    EXPECT_THAT(world.RemovedNatural, ElementsAre(Point2{20, 5}));
}

// A garden recorded from another island, or a template's, may hold a tree beyond the last whole chunk, which belongs to
// no chunk; it is left out and named in the log, and a last piece shorter than a record is dropped without a word.
TEST(Garden, LeavesOutWhatLiesBeyondTheWholeChunks) {
    const TerrainData small{.Width = 40, .Height = 20};
    WorldContext world;
    world.Garden = NaturalInfo::ToBytes(std::vector<NaturalInfo>{{{3, 4}, 10001}, {{35, 4}, 10001}});
    world.Garden->push_back(7);
    const Garden garden(small, world);
    EXPECT_THAT(NaturalInfo::FromBytes(garden.OfChunk({0, 0})), ElementsAre(NaturalInfo{{3, 4}, 10001}));
    EXPECT_FALSE(garden.At({35, 4}));
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("leaves out 1 natural objects"));
}

} // namespace
} // namespace Tarvish::Offline

#include "engine/base/Strings.h"
#include "offline/ClientHost.h"
#include "offline/world/TerrainLoader.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/DataHelper.h"
#include "world/terrain/TerrainWater.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <map>
#include <string_view>

namespace Tarvish {
namespace {

using namespace Terrain;
using Shared::Region::Biome;

class ShippedIsland : public testing::TestWithParam<const char*> {
protected:
    Biome BiomeAt(Point2 tile) const { return Util::GetUnmaskedBiome(_island.Biomes[tile.x + tile.y * _island.Width]); }

    /// The biomes that touch the river on which a tile lies.
    std::set<Biome> FollowRiver(Point2 start, std::unordered_set<Point2>& seen) const {
        std::set<Biome> shores;
        for (std::vector open{start}; !open.empty();) {
            const Point2 tile = open.back();
            open.pop_back();
            shores.insert(BiomeAt(tile));
            if (BiomeAt(tile) != Biome::River || !seen.insert(tile).second) continue;
            for (int i = 0; i < 25; ++i) open.push_back(tile + Point2(i % 5 - 2, i / 5 - 2));
        }
        return shores;
    }

    /// The dry tile with the most kinds of land and water in sight: a lake, a river, the sea and several grounds.
    Point2 FindView() const {
        constexpr int Sight = 4;
        const auto isDry = [](Biome biome) { return int(biome) <= int(Biome::SandBeach) && biome != Biome::Invalid; };
        Point2 best = _island.EntryPoint();
        int bestScore = -1;
        for (int y = Sight; y < _island.Height - Sight; ++y) {
            for (int x = Sight; x < _island.Width - Sight; ++x) {
                if (!isDry(BiomeAt({x, y}))) continue;
                std::map<Biome, int> seen;
                for (int dy = -Sight; dy <= Sight; ++dy) {
                    for (int dx = -Sight; dx <= Sight; ++dx) ++seen[BiomeAt({x + dx, y + dy})];
                }
                // Swamps have puddles of lake: a lake is a wide one.
                const int score = 10 * (seen[Biome::Lake] > 12) + 10 * (seen[Biome::River] > 6) +
                                  3 * (seen[Biome::WarmOcean] + seen[Biome::ColdOcean] > 6) +
                                  int(std::ranges::count_if(seen, [&](const auto& kind) { return isDry(kind.first); }));
                if (score > bestScore) bestScore = score, best = {x, y};
            }
        }
        return best;
    }

    const Offline::TerrainData _island = Offline::TerrainLoader::Load(GetParam());
};

float Difference(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_P(ShippedIsland, HasRiversThatRunToTheSeaFromALake) {
    std::unordered_set<Point2> seen;
    int fromLakes = 0;
    for (int i = 0; i < _island.Width * _island.Height; ++i) {
        const Point2 tile(i % _island.Width, i / _island.Width);
        if (BiomeAt(tile) != Biome::River || seen.contains(tile)) continue;
        const std::set<Biome> shores = FollowRiver(tile, seen);
        EXPECT_TRUE(shores.contains(Biome::WarmOcean) || shores.contains(Biome::ColdOcean)) << tile.ToString();
        fromLakes += shores.contains(Biome::Lake);
    }
    EXPECT_GE(fromLakes, 2);
}

// No chunk could show a landmark or a tree beyond the last whole chunk.
TEST_P(ShippedIsland, KeepsEveryLandmarkAndNaturalObjectInAWholeChunk) {
    size_t landmarks = 0;
    for (const auto& [chunk, records] : _island.LandmarksByChunk()) landmarks += records.size();
    EXPECT_EQ(landmarks, _island.Landmarks.size());
    for (const NaturalInfo& natural : NaturalInfo::FromBytes(_island.Garden))
        EXPECT_TRUE(_island.ChunkOf(natural.Tile())) << natural.ToString();
}

TEST_P(ShippedIsland, NeedsNoMoreGroundsInAChunkThanCanBeBlended) {
    for (int i = 0; i < _island.NumChunks().x * _island.NumChunks().y; ++i) {
        std::set<Biome> grounds;
        for (const uint8_t masked : _island.GetChunkBiomes({i % _island.NumChunks().x, i / _island.NumChunks().x}))
            grounds.insert(Util::GetUnmaskedBiome(masked) == Biome::River ? Biome::Lake
                                                                          : Util::GetUnmaskedBiome(masked));
        EXPECT_LE(grounds.size(), 6u) << i;
    }
}

TEST_P(ShippedIsland, WelcomesThePlayerOnFreeDryLandInSightOfTheSea) {
    Testing::Display display;
    Testing::IslandStage stage(GetParam());
    stage.Arrive();
    stage.Settle();

    const Point2 entry = _island.EntryPoint();
    const Vector3 place = Util::TilePositionToWorldPosition(entry, true);
    EXPECT_FALSE(stage.Terrain().IsCollidableMasked(place));
    EXPECT_LT(stage.Terrain().GetWaterDepth(place), 0.15f);
    EXPECT_TRUE(stage.Terrain().GetTileObject(entry)->IsEmpty());
    EXPECT_TRUE(stage.Terrain().HasBiomeInSquareRange(std::array{Biome::WarmOcean, Biome::ColdOcean},
                                                      stage.Terrain().PlayerPosition, 3));
    EXPECT_GT(Testing::CountPixels(display.Shoot(GetParam()), Colors::White, 0.22f), 500) << "no surf in the picture";

    for (const NaturalInfo& natural : NaturalInfo::FromBytes(_island.Garden)) {
        const BiomeSpriteInfo* info = DataHelper::GetBiomeSpriteInfo(natural.EntityType);
        ASSERT_TRUE(info && info->GetSpriteObjectType() != SpriteObjectType::Unspecified) << natural.ToString();
    }
}

// What the sea covers to the middle is the sea's: the build grid and the host refuse a water biome, so a tile that the
// game draws more than half under the waves is no beach to build a field on.
TEST_P(ShippedIsland, CallsTheSeaWhatItDrawsAsSea) {
    constexpr float Waterline = 0.2f; // where the sea's shader draws the shore
    constexpr int LakeBit = 128;
    const int corners = _island.Width + 1;
    const auto seaDepth = [&](int x, int y) {
        const int value = uint8_t(_island.Ocean[x + y * corners]);
        return value >= LakeBit ? 0.f : float(value) / 127;
    };
    int wetLand = 0;
    for (int y = 0; y < _island.Height; ++y) {
        for (int x = 0; x < _island.Width; ++x) {
            const float middle =
                (seaDepth(x, y) + seaDepth(x + 1, y) + seaDepth(x, y + 1) + seaDepth(x + 1, y + 1)) / 4;
            if (middle > Waterline && !Util::IsWater(BiomeAt({x, y}))) {
                if (wetLand++ < 5) ADD_FAILURE() << "a dry biome under the sea at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wetLand, 0);
}

// A saved world keeps only what its players changed of the island's plants, so a generator that draws them anew moves
// trees under their houses: a change of the islands that must move plants says so here. The warp places came last, each
// with the few plants right round it cleared.
TEST_P(ShippedIsland, KeepsItsPlantsWhereSavedWorldsLeftThem) {
    const std::map<std::string_view, uint64_t> gardens = {{"pe10gr_1", 848496519070419396u},
                                                          {"pe10tr_2", 17762830165449200716u},
                                                          {"pe10sn_3", 12444923101730376555u},
                                                          {"pe10vo_4", 7679517946123202890u}};
    EXPECT_EQ(XXH64(_island.Garden.data(), _island.Garden.size(), 0), gardens.at(GetParam()))
        << NaturalInfo::FromBytes(_island.Garden).size() << " plants";
}

// A host holds what a visitor builds in water to the depth that its own build grid reads from the terrain: both read
// the island's maps alike, on the shore, in rivers and lakes and out at sea, by the rules that the island's template
// gives the terrain, as it ships them and when it makes lakes shallower and rivers ease in.
TEST_P(ShippedIsland, GivesTheLocalServerTheWaterDepthThatTheTerrainHas) {
    const Terrain::WaterDepth::Rules changed{.LakeMaxDepth = 0.45f, .RiverDepthCurve = Curve::EaseInOut(0, 0, 1, 0.8f)};
    for (const bool isChanged : {false, true}) {
        SCOPED_TRACE(isChanged ? "changed" : "as the template gives them");
        Testing::Display display;
        Testing::IslandStage stage(GetParam());
        const Terrain::WaterDepth::Rules shipped = TerrainWater::CurrentDepths();
        if (isChanged) {
            TerrainWater::Current.LakeMaxDepth = changed.LakeMaxDepth;
            TerrainWater::Current.RiverDepthCurve = changed.RiverDepthCurve;
        }
        const Terrain::WaterDepth::Rules host = Offline::ClientHost::Current().WaterDepthRules();
        EXPECT_EQ(host, isChanged ? changed : shipped) << "the host reads other rules than the terrain";
        const Point2 view = FindView();
        stage.Arrive(view);
        stage.Settle();
        constexpr int Reach = 12;
        int wet = 0, moved = 0;
        for (int y = view.y - Reach; y <= view.y + Reach; ++y) {
            for (int x = view.x - Reach; x <= view.x + Reach; ++x) {
                const float depth = stage.Terrain().GetTileMinDepth({x, y});
                EXPECT_NEAR(depth, _island.TileMinDepth({x, y}, host).value_or(0), 1e-4f) << x << " " << y;
                wet += depth > 0;
                moved += std::abs(depth - _island.TileMinDepth({x, y}, shipped).value_or(0)) > 1e-3f;
            }
        }
        EXPECT_GT(wet, 0) << "no water in sight to compare";
        if (isChanged) EXPECT_GT(moved, 0) << "no lake or river in sight that the rules change";
    }
    TerrainWater::Current = {};
}

TEST_P(ShippedIsland, LooksDifferentAtEveryHourAndInEveryWeather) {
    Testing::Display display;
    Testing::IslandStage stage(GetParam());
    stage.Arrive(FindView());
    stage.SetZoom(0.7f);
    stage.Settle();

    struct Mood {
        const char* Name;
        float Hour;
        const char* Weather;
    };
    const Mood hours[] = {
        {"dawn", 6, "sunny"}, {"noon", 12, "sunny"}, {"dusk", 19.8f, "sunny"}, {"midnight", 0, "sunny"}};
    const Mood weathers[] = {{"cloudy", 12, "cloudy"},
                             {"rainy", 12, "rainy"},
                             {"heavy_rainy", 12, "heavy_rainy"},
                             {"snowy", 12, "snowy"},
                             {"heavy_snowy", 12, "heavy_snowy"}};
    std::map<std::string, Color> seen;
    const auto shoot = [&](const Mood& mood) {
        Testing::IslandStage::SetHour(mood.Hour);
        Testing::IslandStage::AnnounceWeather(mood.Weather);
        display.Skip(3);
        return Testing::AverageColor(display.Shoot(Concat(GetParam(), "_", mood.Name)));
    };
    for (const Mood& mood : hours) {
        const Color average = shoot(mood);
        for (const auto& [other, color] : seen)
            EXPECT_GT(Difference(average, color), 0.04f) << mood.Name << " and " << other;
        seen[mood.Name] = average;
    }
    for (const Mood& mood : weathers)
        EXPECT_GT(Difference(shoot(mood), seen.at("noon")), 0.02f) << mood.Name << " looks like a clear noon";
}

TEST(VolcanicIsland, LavaGlowsThroughTheNight) {
    const Offline::TerrainData island = Offline::TerrainLoader::Load("pe10vo_4");
    const auto isLava = [&](Point2 tile) {
        return Util::GetUnmaskedBiome(island.Biomes[tile.x + tile.y * island.Width]) == Biome::Lava;
    };
    Point2 pool{-1, -1};
    for (int i = 0; i < island.Width * island.Height && pool.x < 0; ++i) {
        const Point2 tile(i % island.Width, i / island.Width);
        bool surrounded = tile.x >= 3 && tile.y >= 3 && tile.x < island.Width - 3 && tile.y < island.Height - 3;
        for (int j = 0; j < 49 && surrounded; ++j) surrounded = isLava(tile + Point2(j % 7 - 3, j / 7 - 3));
        if (surrounded) pool = tile;
    }
    ASSERT_GE(pool.x, 0) << "no pool of lava";

    Testing::Display display;
    Testing::IslandStage stage("pe10vo_4");
    stage.Arrive(pool);
    stage.Settle();
    // Its fire, not only its brightness: the night's blue grading turns unlit embers grey.
    const auto fire = [&](float hour) {
        Testing::IslandStage::SetHour(hour);
        display.Skip(1);
        const Image picture = display.Shoot();
        float sum = 0;
        for (int y = 300; y < 420; y += 4) {
            for (int x = 560; x < 720; x += 4) {
                const Color color = picture.Pixel(x, y);
                sum += color.r - color.b;
            }
        }
        return sum;
    };
    EXPECT_GT(fire(0), 0.75f * fire(12));
}

INSTANTIATE_TEST_SUITE_P(, ShippedIsland, testing::Values("pe10gr_1", "pe10tr_2", "pe10sn_3", "pe10vo_4"),
                         [](const auto& island) { return island.param; });

} // namespace
} // namespace Tarvish

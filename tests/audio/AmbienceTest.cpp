/*
 * Lands a player on an island, checks which ambience events are posted as the player moves between
 * biomes, and then compares the river distance search with a plain scan of the tiles around. Both
 * tests take their places from Nearest, which asks the live terrain, so Land must run before it.
 */
#include "app/assets/AssetBundleManager.h"
#include "audio/AmbientSoundManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Region::Biome;
using testing::Contains;

class IslandSounds : public IslandSession {
protected:
    static Point2 Nearest(Biome biome) {
        return FindTile([&](Point2 tile) { return TerrainBase::Instance()->TilePositionToBiome(tile) == biome; });
    }
};

TEST_F(IslandSounds, FollowThePlayerFromBeachToRiverAndMarkEachStep) {
    std::vector<std::string> heard;
    // The listener writes into a local vector by reference, so it has to be removed under this
    // same key before the test returns. It is added before landing, so events posted during the
    // landing are gathered too.
    Audio::Posted().Add(&Sandbox::Current(), [&](std::string_view event) { heard.emplace_back(event); });
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    Land();

    GoTo(Nearest(Biome::SandBeach));
    RunFor(2.5);
    EXPECT_THAT(heard, Contains("ambience_beach"));

    GoTo(Nearest(Biome::River));
    RunFor(0.5);
    // The list is never cleared, so this counts river posts since before the landing: standing
    // there must not post the event again.
    EXPECT_THAT(heard, Contains("ambience_river").Times(1));
    EXPECT_LE(SoundManager::GetRTPC(SoundParameters::AmbienceRiverDistance), 200);

    GoTo(Nearest(Biome::Grassland));
    Look();
    Input::Inject::Key(KeyCode::W, true);
    RunFor(1);
    EXPECT_THAT(heard, Contains("footstep"));
    Audio::Posted().RemoveAll(&Sandbox::Current());
}

// The search passes over chunks without a river and stops at a near match; it must still find what looking at every
// tile around finds.
TEST_F(IslandSounds, TheDistanceToFlowingWaterIsThatOfTheNearestRiverTile) {
    Land();
    const TerrainBase& terrain = *TerrainBase::Instance();
    const auto lookingEverywhere = [&](Vector3 world) {
        float best = std::numeric_limits<float>::max();
        for (int i = -15; i <= 15; ++i) {
            for (int j = -15; j <= 15; ++j) {
                // Tiles are 200 units wide, so 15 steps reach 3000 units along each axis; j runs
                // along x and i along z.
                const Vector3 offset(200.0f * j, 0, 200.0f * i);
                const TerrainChunkBase* chunk = terrain.GetChunkFromWorldPosition(world + offset);
                if (chunk && chunk->HasRiver() && terrain.GetTileBiome(world + offset) == Biome::River)
                    best = std::min(best, offset.x * offset.x + offset.z * offset.z);
            }
        }
        return best;
    };
    const Vector3 river = Terrain::Util::TilePositionToWorldPosition(Nearest(Biome::River), true);
    // A tile counts as its own nearest match, hence zero. A radius of -1 leaves nothing to look at
    // and gives the largest float, which stands for not found.
    EXPECT_EQ(AmbientSoundManager::MinSquaredDistance(15, river, Biome::River), 0);
    EXPECT_EQ(AmbientSoundManager::MinSquaredDistance(-1, river, Biome::River), std::numeric_limits<float>::max());

    int found = 0;
    for (int x = -24; x <= 24; x += 3) {
        for (int z = -24; z <= 24; z += 5) {
            // The odd shifts of 37 and -11 move the samples off the tile's middle, so the search
            // is also tried from uneven positions.
            const Vector3 world = river + Vector3(x * 200.0f + 37, 0, z * 200.0f - 11);
            const float distance = AmbientSoundManager::MinSquaredDistance(15, world, Biome::River);
            const float expected = lookingEverywhere(world);
            // Within a tile the search may stop at the first match it meets.
            if (expected > 40000)
                EXPECT_EQ(distance, expected) << x << ", " << z;
            else
                EXPECT_LE(distance, 40000) << x << ", " << z;
            // Two results of not found compare equal, so without this count the loop could pass
            // with no river in reach.
            found += distance < std::numeric_limits<float>::max();
        }
    }
    EXPECT_GT(found, 10) << "samples near enough to the river to tell";
}

} // namespace
} // namespace Tarvish

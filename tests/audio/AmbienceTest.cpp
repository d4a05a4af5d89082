#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "support/IslandSession.h"
#include "support/Sandbox.h"
#include "world/terrain/TerrainBase.h"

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
    Audio::Posted().Add(&Sandbox::Current(), [&](std::string_view event) { heard.emplace_back(event); });
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    Land();

    GoTo(Nearest(Biome::SandBeach));
    RunFor(2.5);
    EXPECT_THAT(heard, Contains("ambience_beach"));

    GoTo(Nearest(Biome::River));
    RunFor(0.5);
    EXPECT_THAT(heard, Contains("ambience_river").Times(1));
    EXPECT_LE(SoundManager::GetRTPC(SoundParameters::AmbienceRiverDistance), 200);

    GoTo(Nearest(Biome::Grassland));
    Look();
    Input::Inject::Key(KeyCode::W, true);
    RunFor(1);
    EXPECT_THAT(heard, Contains("footstep"));
    Audio::Posted().RemoveAll(&Sandbox::Current());
}

} // namespace
} // namespace Tarvish

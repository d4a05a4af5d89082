/*
 * Puts a player or an animal into water of a chosen depth near a fixed start point and checks the
 * pose, the ripples and the depth level that follow. The fixture builds a new stage for each test,
 * at hour 12. Each test searches outward from the start, moves its figure and the camera to the
 * first spot that fits, and lets the display run before it looks. A search that finds no spot
 * returns false, and the tests assert on that.
 */
#include "actors/player/PlayerBehavior.h"
#include "core/maths/WorldPosition.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "render/camera/CameraController.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Level = TerrainWater::WaterDepthLevel;

class PlayerOnIsland : public testing::Test {
protected:
    PlayerOnIsland() {
        _stage.Arrive();
        _player = &_stage.AddFigure();
        _stage.Settle();
        Testing::IslandStage::SetHour(12);
    }

    /// Stands the player in the nearest water of that level, sunk as a path would sink it.
    bool StandIn(Level level) {
        // Looks along four axes in steps of 20 units, out to 2,980. On false the player has not
        // been moved.
        for (float distance = 0; distance < 3000; distance += 20) {
            for (const Vector3& direction : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
                const Vector3 place = _start + direction * distance;
                // This call also sets WaterDepthLevel for the place, so the level may be read only
                // after it. The height is negative below the surface: -50 passes the next check,
                // -20 is too shallow.
                const float height = _player->ProcessWaterDepth(place);
                if (_player->WaterDepthLevel.Value() != level || height > -35) continue;
                _player->SetCurrentPosition(place + Axis::Up * height);
                CameraController::Instance()->Target(place);
                return true;
            }
        }
        return false;
    }

    Testing::Display _display;
    Testing::IslandStage _stage;
    Ref<PlayerBehavior> _player;
    Vector3 _start = Vector3(100, 0, 100);
};

TEST_F(PlayerOnIsland, WadesAndSwimsWithItsHeadAboveWater) {
    _stage.SetZoom(1.6f);
    for (const auto& [level, clip] :
         {std::pair(Level::Foot, "Barehand_Run"), {Level::Swim, "Water_Swim"}, {Level::Swim, "Water_Idle"}}) {
        ASSERT_TRUE(StandIn(level));
        _display.Skip(0.2);
        _player->PlayMotionForcely(clip);
        _display.Skip(1.45);
        _display.Shoot(std::string("player_on_island_") + clip);
        EXPECT_GT(_player->FindTransformByName("Bip001_Head")->Position().y, 0) << clip;
    }
    EXPECT_TRUE(Scene::FindNamed("FX_WaterRipple_standing_01") || Scene::FindNamed("FX_WaterRipple_Moving_01"));

    // The player still stands where the last pass left it, in water deep enough to swim, so the
    // zero has to come from the floor.
    _player->Floor = 1;
    EXPECT_EQ(_player->ProcessWaterDepth(_player->CurrentPosition()), 0);
    EXPECT_EQ(_player->WaterDepthLevel.Value(), Level::Land);
}

// An animal that stands in the shallows rings the water around its body, and stops once back on land.
TEST_F(PlayerOnIsland, AnAnimalInTheShallowsRingsTheWater) {
    const auto standIn = [&](Node& animal, bool water) {
        for (float distance = 0; distance < 3000; distance += 20) {
            for (const Vector3& direction : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
                const Vector3 place = _start + direction * distance;
                // The terrain is asked in world coordinates, while the node and the camera take
                // the uncorrected ones, hence two vectors for one spot.
                const Vector3 world = place + FloatingOrigin::Correction;
                const bool wet = TerrainWater::GetWaterDepthLevel(_stage.Terrain().GetWaterDepth(world)) != Level::Land;
                if (wet != water || _stage.Terrain().GetTileBiome(world) == Shared::Region::Biome::River) continue;
                animal.SetPosition(place);
                CameraController::Instance()->Target(place);
                return true;
            }
        }
        return false;
    };
    const auto ringing = [] {
        const Node* ripple = Scene::FindNamed("FX_WaterRipple_standing_pellor_s");
        // A ripple that is missing or inactive counts as not ringing, so the last check holds
        // whether the effect is stopped, hidden or gone.
        const auto* rings = ripple && ripple->IsActive() ? ripple->Get<ParticleSystem>() : nullptr;
        return rings && rings->IsEmitting();
    };
    Node& animal = *Templates::Instantiate("Models/Animals/reedrunner");
    ASSERT_TRUE(standIn(animal, true));
    _display.Skip(0.5);
    _display.Shoot("animal_in_the_shallows");
    EXPECT_TRUE(ringing());
    ASSERT_TRUE(standIn(animal, false));
    _display.Skip(0.5);
    EXPECT_FALSE(ringing());
}

} // namespace
} // namespace Tarvish

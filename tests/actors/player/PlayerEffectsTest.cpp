/*
 * Checks the effects that hang on a player: splashes, particles and props from animation events,
 * the weapon's trail, lasting particles, and the shadow and outline of clothes. Most tests play a
 * clip, let time pass and search the scene by name or component. They then change the clip, list
 * or visibility to see the effect end.
 */
#include "actors/animation/events/AnimationEventController.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "render/effects/PlaneTrail.h"
#include "render/particles/ParticleManager.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Testing::RunFor;

// Searches the whole scene, so it also finds effects that are not children of the player.
bool IsShowing(std::string_view effect) {
    return Scene::FindNamed(effect) != nullptr;
}

class PlayerEffects : public testing::Test {
protected:
    void SetUp() override {
        _player = &Testing::MakePlayer(false);
        // The player is made the local one before the world view is instantiated, and both get 0.2
        // seconds to settle.
        PlayerBehavior::SetLocalPlayer(_player);
        Templates::Instantiate("render/world_view");
        RunFor(0.2);
    }

    // Takes JSON objects separated by commas, without the brackets around them, and ties them to
    // the clip Onehand_Chop alone. The resource is named without its extension, and Reload() makes
    // the controller read the file just written.
    void GiveEvents(std::string_view events) {
        Testing::WriteContent(
            "events.json", Concat(R"({"AnimationEventPairs": [{"Name": "Onehand_Chop", "Infos": [)", events, "]}]}"));
        auto& controller = *_player->GetNode()->Get<AnimationEventController>();
        controller.AnimationEventResource = "events";
        controller.Reload();
    }

    Ref<PlayerBehavior> _player;
};

TEST_F(PlayerEffects, FootfallsSplashInWaterButNotForAnInvisiblePlayer) {
    _player->PlayMotionForcely("Barehand_Run");
    RunFor(0.7);
    EXPECT_FALSE(IsShowing("FX_WaterSplash_01"));

    _player->WaterDepthLevel = TerrainWater::WaterDepthLevel::Foot;
    // In water now, but invisible: the same 0.7 seconds of running must still leave no splash.
    _player->Display.Invisible = true;
    RunFor(0.7);
    EXPECT_FALSE(IsShowing("FX_WaterSplash_01"));
    _player->Display.Invisible = false;
    RunFor(0.4);
    EXPECT_TRUE(IsShowing("FX_WaterSplash_01"));
}

TEST_F(PlayerEffects, WhatBelongsToAMotionEndsWithIt) {
    GiveEvents(R"(
        {"animEventCmd": "NewParticle", "gameObjectPath": "Particle/FX_WaterRipple_standing_01.prefab", "removeEnded": true,
         "isOnce": true, "paramStr": "Bip001_Head", "paramInt": 2},
        {"animEventCmd": "LocateProp", "gameObjectPath": "Models/Equipment/Melee/knife_onehand_stone.fbx", "isOnce": true,
         "paramBool": true})");
    _player->PlayMotionForcely("Onehand_Chop");
    RunFor(1.5);
    // The particle hangs on the bone that the event's paramStr names, so it is looked for under
    // the head and not just in the scene.
    EXPECT_NE(_player->FindTransformByName("Bip001_Head")->Find("FX_WaterRipple_standing_01"), nullptr);
    EXPECT_TRUE(IsShowing("knife_onehand_stone"));

    // Another clip ends the chop, and with it both the particle and the prop have to go.
    _player->PlayMotionForcely("Barehand_Stand");
    RunFor(0.2);
    EXPECT_FALSE(IsShowing("FX_WaterRipple_standing_01") || IsShowing("knife_onehand_stone"));
}

TEST_F(PlayerEffects, OneTrailServesEverySwing) {
    _player->ChangeEquipment("Models/Equipment/Melee/axe_onehand_stone.fbx");
    RunFor(0.2);
    _player->PlayMotionForcely("Onehand_Chop");
    RunFor(2.5);
    const auto trails = Scene::FindAll<PlaneTrail>();
    // A trail made anew for each swing would leave more than one here.
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_TRUE(trails[0]->Emitting);
    EXPECT_EQ(trails[0]->TipTransform, _player->WeaponTipTransform());

    _player->PlayMotionForcely("Barehand_Stand");
    RunFor(0.1);
    // The trail object outlives the motion and only stops emitting, so the next swing can use it
    // again.
    EXPECT_FALSE(trails[0]->Emitting);
}

TEST_F(PlayerEffects, LastingParticlesFollowTheirList) {
    const std::vector<PlayerBehavior::ParticleEffect> ring{{"Particle/FX_WaterRipple_standing_01.prefab", "Bip001"}};
    // The same list is set twice with time between. An effect already running must not be started
    // again, hence one live particle and not two.
    for (int time = 0; time < 2; ++time, RunFor(0.2)) _player->SetParticleEffects(ring);
    EXPECT_EQ(ParticleManager::Instance()->LiveCount(), 1u);
    _player->SetParticleEffects({});
    // No frame runs in between: the empty list removes the effect at once.
    EXPECT_FALSE(IsShowing("FX_WaterRipple_standing_01"));
}

TEST_F(PlayerEffects, ShadowAndOutlineFollowWhatIsWornLater) {
    Testing::Display display;
    _player->ChangeCostume(CostumeType::Head, "none");
    Testing::Dress(*_player, 1);
    display.Skip(0.3);
    _player->Select(true, Colors::White, 3);
    // The hat is put on after Select(), so the outline has to pick up a mesh that was not there
    // when it was made.
    _player->ChangeCostume(CostumeType::Head, "Models/PC/Female/Head/f_head_strawhat_02.prefab");
    display.Skip(1);
    display.Shoot("player_selected");

    // The figure and its outline draw the hat's mesh; its shadow draws the silhouette of the hat's shadow shape.
    const auto hat = _player->MeshObjectTransform()->Find("Head")->Get<SkinnedMeshRenderer>()->GetMesh();
    const auto hatsShown = [&] {
        return std::ranges::count_if(Scene::FindAll<SkinnedMeshRenderer>(), [&](const SkinnedMeshRenderer* renderer) {
            return renderer->GetMesh() == hat || renderer->GetMesh() == hat->ShadowSilhouette();
        });
    };
    // One renderer each for the figure, the outline and the shadow. Without the silhouette in the
    // test above, the shadow would be missed and the count would be 2.
    EXPECT_EQ(hatsShown(), 3);
    _player->SetVisible(false);
    // Hiding the player has to take all three away together, without waiting for a frame.
    EXPECT_EQ(hatsShown(), 0);
}

} // namespace
} // namespace Tarvish

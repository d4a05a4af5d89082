#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/player/PlayerBehavior.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(PlayerLook, EveryOutfitIsDrawnAndEachDyeShows) {
    Testing::Display display;
    Testing::MakeCamera({0, 205, 0}, 450, 6);
    std::vector<PlayerBehavior*> players;
    for (int index = 0; index < 16; ++index) {
        auto* player =
            players.emplace_back(&Testing::MakePlayer(index < 8, {332.0f - index % 8 * 95, index < 8 ? 212 : 0, 0}));
        Testing::Dress(*player, index);
        player->TurnToYaw(18, true);
    }
    display.Skip(0.5);
    display.Shoot("player_outfits");

    const Color dyes[] = {{1, 0, 1}, {0, 1, 1}, {0, 0, 1}};
    for (auto* player : players) player->ChangeCostumeColor(CostumeType::Body, ItemColor(dyes));
    const Image picture = display.Shoot();
    for (const Color dye : dyes) EXPECT_GT(Testing::CountPixels(picture, dye * 0.9f, 0.15f), 2000);
}

TEST(PlayerLook, EveryClipReadsFromTheGamesCamera) {
    Testing::Display display;
    Testing::MakeCamera();
    const char* clips[] = {"Barehand_Stand", "Barehand_Run",  "Onehand_Run",   "Barehand_Dash",  "Avatar_Jump",
                           "Water_Wade",     "Water_Swim",    "Barehand_Rest", "Barehand_Sleep", "Barehand_Die",
                           "Warp_Begin",     "Emotion_Wave",  "Emotion_Cheer", "Onehand_Chop",   "Barehand_Gather_Low",
                           "Onehand_Stand",  "Avatar_Crying", "Craft_Sit"};
    std::vector<PlayerBehavior*> players;
    for (int index = 0; index < std::ssize(clips); ++index) {
        const Vector3 place(600 - index % 6 * 240, 0, index / 6 * 400 - 400);
        auto* player = players.emplace_back(&Testing::MakePlayer(index % 2 == 0, place));
        Testing::Dress(*player, index);
        player->TurnToYaw(index % 3 == 0 ? -50 : 45, true);
        if (std::string_view(clips[index]).starts_with("Onehand"))
            player->ChangeEquipment("Models/Equipment/Melee/axe_onehand_stone.fbx");
    }
    display.Skip(0.3);
    for (std::size_t index = 0; index < players.size(); ++index) players[index]->PlayMotionForcely(clips[index]);
    display.Skip(0.35);
    const Image early = display.Shoot("player_clips_early");
    display.Skip(1);
    EXPECT_NE(Testing::AverageColor(display.Shoot("player_clips_late")), Testing::AverageColor(early));
    for (std::size_t index = 0; index < players.size(); ++index)
        EXPECT_EQ(players[index]->CurrentPlayerClipInfo()->Clip, clips[index]);
}

} // namespace
} // namespace Tarvish

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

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

// How many steps coarser than its own mesh each part of a figure that has a small detail is drawn on the camera.
std::vector<int> DetailSteps(PlayerBehavior& player, const Camera& camera) {
    std::vector<int> steps;
    for (SkinnedMeshRenderer* part : player.GetNode()->GetAllInChildren<SkinnedMeshRenderer>()) {
        const Mesh* mesh = part->GetMesh().get();
        if (!mesh || !mesh->LowerDetail || !mesh->LowerDetail->LowerDetail) continue;
        const Mesh* drawn = part->BuildGeometry(camera).Shape;
        int step = 0;
        for (; mesh && mesh != drawn; mesh = mesh->LowerDetail.get()) ++step;
        steps.push_back(mesh ? step : -1);
    }
    return steps;
}

// Zoomed slowly out and back in, wobbling a little as a camera easing in and out does, figures step to each coarser
// detail once on the way out and back once on the way in, all their parts together; the player's own steps later, and
// never to the tiny detail. At the same zoom near a step the two details look alike, the tiny one's too.
TEST(PlayerLook, FiguresStepTheirDetailOnceEachWayAsTheCameraZooms) {
    Testing::Display display;
    Camera& camera = Testing::MakeCamera();
    const float distance = glm::length(camera.GetNode()->Position() - Vector3(0, 90, 0));
    std::vector<PlayerBehavior*> players;
    for (int index = 0; index < 4; ++index) {
        PlayerBehavior& player = *players.emplace_back(&Testing::MakePlayer(index != 1, {index * 110.f - 165, 0, 0}));
        Testing::Dress(player, index + 3);
        player.TurnToYaw(index * 30.f - 30, true);
    }
    PlayerBehavior::SetLocalPlayer(players.back());
    display.Skip(0.3);
    // The camera shows this many units from the top of the picture to its bottom, where the figures stand.
    const auto zoom = [&](float span) {
        camera.FieldOfView = glm::degrees(2 * std::atan(span / 2 / distance));
        Testing::RunFrames();
    };
    std::vector<std::vector<int>> changes(players.size());
    const auto watch = [&] {
        for (size_t index = 0; index < players.size(); ++index) {
            const std::vector<int> steps = DetailSteps(*players[index], camera);
            ASSERT_FALSE(steps.empty());
            EXPECT_EQ(std::ranges::count(steps, steps.front()), std::ssize(steps)) << "parts apart, figure " << index;
            if (changes[index].empty() || changes[index].back() != steps.front())
                changes[index].push_back(steps.front());
        }
    };
    // From a close 450 units to a far 1,800 and back, by 2 % a step, every other step 3 % nearer or farther.
    constexpr int Steps = 70;
    constexpr float Closest = 450;
    const auto span = [](int step) {
        return Closest * std::pow(1.02f, static_cast<float>(step)) * (step % 2 == 0 ? 1.03f : 0.97f);
    };
    for (int step = 0; step <= Steps; ++step) {
        zoom(span(step));
        watch();
    }
    for (int step = Steps; step >= 0; --step) {
        zoom(span(step));
        watch();
    }
    for (size_t index = 0; index + 1 < players.size(); ++index)
        EXPECT_EQ(changes[index], (std::vector<int>{0, 1, 2, 3, 2, 1, 0})) << "figure " << index;
    EXPECT_EQ(changes.back(), (std::vector<int>{0, 1, 2, 1, 0})) << "the player's own";

    // Some 155 pixels tall, just past the step to the small detail, and some 135, as at the usual distance, just past
    // the step to the tiny one: a zoom from farther keeps the coarser detail, and one from nearer the finer; each two
    // pictures are to be looked at side by side.
    zoom(span(0));
    const Matrix4& feet = players.front()->GetNode()->GetInChildren<SkinnedMeshRenderer>()->GetNode()->LocalToWorld();
    const float pixel = SkinnedMeshRenderer::UprightPixelSize(camera, feet);
    const struct {
        float UnitsAPixel;
        int Coarser;
        const char *FromFarther, *FromNearer;
    } nearSteps[] = {{1.16f, 2, "player_detail_small", "player_detail_lower"},
                     {1.33f, 3, "player_detail_tiny", "player_detail_small_of_tiny"}};
    for (const auto& [unitsAPixel, coarser, fromFarther, fromNearer] : nearSteps) {
        const float nearStep = span(0) * unitsAPixel / pixel;
        zoom(span(Steps));
        zoom(nearStep);
        ASSERT_EQ(DetailSteps(*players.front(), camera).front(), coarser);
        display.Shoot(fromFarther);
        zoom(Closest);
        zoom(nearStep);
        ASSERT_EQ(DetailSteps(*players.front(), camera).front(), coarser - 1);
        display.Shoot(fromNearer);
    }
}

} // namespace
} // namespace Tarvish

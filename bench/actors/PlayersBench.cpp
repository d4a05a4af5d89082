/*
 * Times the main-thread work of a frame in which a crowd of armed players runs in view. The scene,
 * shadows and camera are set up first, then each player is dressed, armed and set running. Every
 * measured pass moves the players along a circle, steps one frame and builds the geometry of the
 * visible renderers. A closing check rejects the figure unless all of them were shown and
 * animating.
 */
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/shadows/PlaneShadowManager.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

constexpr int PlayerCount = 30;
constexpr float TrackRadius = 300;

/// Thirty dressed players run in a circle with axes and shadows. The figure is a frame's work on the main thread up to
/// the draw calls: updates, events, animation, culling and the bone matrices of every visible mesh.
void Players30Frame(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Templates::Instantiate("render/world_view");
    PlaneShadowManager::ChangeOption(ShadowOption::Normal);
    CameraController::Instance()->Target(Vector3(0, 90, 0));
    const Camera& camera = MainCamera::Instance()->GetCamera();
    std::vector<PlayerBehavior*> players;
    for (int index = 0; index < PlayerCount; ++index) {
        PlayerBehavior& player = *players.emplace_back(&Testing::MakePlayer(index % 2 == 0));
        Testing::Dress(player, index);
        player.ChangeEquipment("Models/Equipment/Melee/axe_onehand_stone.fbx");
        player.PlayMotionForcely("Onehand_Run");
        Testing::RunFrames(2);
    }
    PlayerBehavior::SetLocalPlayer(players.front());

    for (auto _ : state) {
        for (int index = 0; index < PlayerCount; ++index) {
            // Neighbours are 360 / 30 = 12 degrees apart, so player 5 stands 60 degrees ahead of
            // player 0. The bearing points outwards from the centre; a quarter turn more makes
            // each player face along the circle.
            const float bearing = static_cast<float>(Time::Now()) * 95 + 360.0f * index / PlayerCount;
            players[index]->SetCurrentPosition(Maths::CalcDirectionFromYaw(bearing) * TrackRadius);
            players[index]->TurnToYaw(bearing + 90, true);
        }
        Testing::RunFrames();
        // The geometry is built by hand here, and its result handed to DoNotOptimize so that the
        // compiler cannot drop the work.
        for (Renderer* renderer : Renderer::All()) {
            if (renderer->IsVisible()) benchmark::DoNotOptimize(renderer->BuildGeometry(camera));
        }
    }
    const auto isShown = [](const PlayerBehavior* player) {
        return player->WillBeRendered() && player->IsLoaded() && player->Anim()->IsPlaying();
    };
    if (!std::ranges::all_of(players, isShown)) state.SkipWithError("a player is not running on screen");
}
BENCHMARK(Players30Frame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvish

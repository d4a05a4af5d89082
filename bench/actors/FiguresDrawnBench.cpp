#include "actors/animals/AnimalBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/render/CameraPass.h"
#include "engine/templates/Templates.h"
#include "render/camera/CameraController.h"
#include "render/shadows/PlaneShadowManager.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Tarvish {
namespace {

constexpr int Rows = 5, Columns = 6;
constexpr float Spacing = 140;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// One measured frame, apart, so that its instructions can be counted on a busy machine, where times swing: under
/// `valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*'`, the main thread's count over the calls.
[[gnu::noinline]] void MeasuredFrame() {
    Testing::RunFrames();
    asm volatile("");
}

/// Thirty dressed players, with their shadows, standing in rows in view at 1280 x 720 on the software rasteriser, on no
/// ground: what the figures alone cost a frame in processor time, of all threads and of the main thread, which shades
/// their vertices and sets up their triangles for the rasteriser's threads. A `zoom` farther than the usual stands them
/// as small as the busy island's visitors, some 140 pixels tall, who draw their small detail.
void Figures30Drawn(benchmark::State& state, ShadowOption shadows, float zoom = 0) {
    const Testing::Sandbox sandbox;
    const Testing::Display display;
    Templates::Instantiate("render/world_view");
    PlaneShadowManager::ChangeOption(shadows);
    CameraController::Instance()->Target(Vector3(0, 90, 0));
    if (zoom > 0) CameraController::Instance()->SetZoom(zoom);
    std::vector<PlayerBehavior*> players;
    for (int index = 0; index < Rows * Columns; ++index) {
        const Vector3 place{(static_cast<float>(index % Columns) - (Columns - 1) / 2.0f) * Spacing, 0,
                            (static_cast<float>(index / Columns) - (Rows - 1) / 2.0f) * Spacing};
        PlayerBehavior& player = *players.emplace_back(&Testing::MakePlayer(index % 2 == 0, place));
        Testing::Dress(player, index);
        player.PlayMotionForcely("Barehand_Run");
    }
    // The local player keeps a full shadow whatever the option.
    PlayerBehavior::SetLocalPlayer(players.front());
    Testing::RunFrames(5);

    double processor = 0, mainThread = 0;
    const int drawsBefore = CameraPass::DrawCount();
    const int64_t trianglesBefore = CameraPass::TrianglesDrawn();
    for (auto _ : state) {
        const double processorStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        MeasuredFrame();
        processor += Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart;
        mainThread += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["frame_cpu_ms"] = processor / frames;
    state.counters["main_thread_ms"] = mainThread / frames;
    state.counters["draws"] = (CameraPass::DrawCount() - drawsBefore) / frames;
    state.counters["triangles"] = static_cast<double>(CameraPass::TrianglesDrawn() - trianglesBefore) / frames;
    if (!std::ranges::all_of(players, [](const PlayerBehavior* player) { return player->WillBeRendered(); }))
        state.SkipWithError("a player is out of view");
}
BENCHMARK_CAPTURE(Figures30Drawn, shadowed, ShadowOption::Normal)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(Figures30Drawn, blobs, ShadowOption::Simple)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(Figures30Drawn, farther, ShadowOption::Normal, 0.85f)->Unit(benchmark::kMillisecond)->MinTime(3);

/// Twenty animals in rows in view, walking, with their shadows, as the herds of a busy island stand about at the
/// usual distance: the animals' share of such a frame, counted as the figures' is.
void Animals20Drawn(benchmark::State& state, std::vector<std::string> kinds) {
    constexpr int AnimalRows = 4, AnimalColumns = 5;
    constexpr float AnimalSpacing = 200;
    const Testing::Sandbox sandbox;
    const Testing::Display display;
    Templates::Instantiate("render/world_view");
    PlaneShadowManager::ChangeOption(ShadowOption::Normal);
    CameraController::Instance()->Target(Vector3(0, 90, 0));
    std::vector<AnimalBehavior*> animals;
    for (int index = 0; index < AnimalRows * AnimalColumns; ++index) {
        auto* animal = animals.emplace_back(Templates::Instantiate<AnimalBehavior>(
            "Models/Animals/" + kinds[static_cast<size_t>(index) % kinds.size()]));
        animal->SetCurrentPosition(
            {(static_cast<float>(index % AnimalColumns) - (AnimalColumns - 1) / 2.0f) * AnimalSpacing, 0,
             (static_cast<float>(index / AnimalColumns) - (AnimalRows - 1) / 2.0f) * AnimalSpacing});
        animal->TurnToYaw(static_cast<float>(index * 37), true);
        animal->Play("Walk", true);
    }
    Testing::RunFrames(5);

    for (auto _ : state) MeasuredFrame();
    if (!std::ranges::all_of(animals, [](const AnimalBehavior* animal) { return animal->WillBeRendered(); }))
        state.SkipWithError("an animal is out of view");
}
BENCHMARK_CAPTURE(Animals20Drawn, mossbacks, std::vector<std::string>{"mossback"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(Animals20Drawn, every_kind,
                  std::vector<std::string>{"mossback", "reedrunner", "tuftling", "thorntail"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

} // namespace
} // namespace Tarvish

// Finding what lies under the pointer in the island's densest forest, as the HUD does on every move of the mouse.
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "logic/interaction/InteractionUtil.h"
#include "render/camera/MainCamera.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish {
namespace {

using namespace Testing;

void PickInForest(benchmark::State& state) {
    constexpr int Columns = 32, Rows = 18;
    constexpr int CurtainFrames = 30;
    Sandbox sandbox;
    Display display;
    IslandStage stage;
    stage.Arrive(DensestForest(stage.Island));
    stage.AddFigure();
    stage.Settle();
    RunFrames(CurtainFrames);
    const Camera& camera = MainCamera::Instance()->GetCamera();

    for (auto _ : state) {
        int picks = 0, hits = 0;
        const auto start = std::chrono::steady_clock::now();
        // A grid of pointer positions over the whole screen, many of them on trees.
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const Vector2 pointer{(column + 0.5f) * Screen::Width() / Columns,
                                      (row + 0.5f) * Screen::Height() / Rows};
                bool passed = false;
                hits +=
                    InteractionUtil::PickingObject(nullptr, camera.ScreenToRay(pointer), pointer, passed) != nullptr;
                ++picks;
            }
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        state.counters["forest_pick_ms"] = spent.count() / picks;
        state.counters["forest_pick_hit_share"] = static_cast<double>(hits) / picks;
    }
}
BENCHMARK(PickInForest)->Iterations(3);

} // namespace
} // namespace Tarvish

// The island at 1280 x 720 with the player in it: standing in its densest forest, and running across chunk borders.
#include "data/terrain/TileRecords.h"
#include "engine/render/Graphics.h"
#include "support/Display.h"
#include "support/IslandStage.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr int LastTreeType = 10012;
constexpr int ViewReach = 4;
constexpr float RunningTilesPerFrame = 0.06f;

Point2 DensestForest(const Offline::TerrainData& island) {
    std::unordered_map<Point2, int> treesInView;
    for (const NaturalInfo& natural : NaturalInfo::FromBytes(island.Garden)) {
        for (int dx = -ViewReach; dx <= ViewReach && natural.EntityType <= LastTreeType; ++dx) {
            for (int dy = -ViewReach; dy <= ViewReach; ++dy) ++treesInView[natural.Tile() + Point2(dx, dy)];
        }
    }
    return std::ranges::max(treesInView, {}, [](const auto& place) { return std::tuple(place.second, place.first.x, place.first.y); }).first;
}

/// The milliseconds of each frame; `prepare` is told the frame's number.
std::vector<double> TimeFrames(int count, const std::function<void(int)>& prepare = [](int) {}) {
    std::vector<double> times;
    for (int frame = 0; frame < count; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        prepare(frame);
        RunFrames();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

double Mean(const std::vector<double>& times) {
    return std::reduce(times.begin(), times.end()) / times.size();
}

void Enter(IslandStage& stage, Point2 tile) {
    constexpr int CurtainFrames = 30;
    stage.Arrive(tile);
    stage.AddFigure();
    stage.Settle();
    RunFrames(CurtainFrames);
}

void Forest(benchmark::State& state) {
    Sandbox sandbox;
    Display display;
    IslandStage stage;
    Enter(stage, DensestForest(stage.Island));
    for (auto _ : state) {
        state.counters["forest_fps"] = 1000 / Mean(TimeFrames(240));
        // Everything but the calls into the driver, which rasterises on this thread too.
        Graphics::SetEnabled(false);
        state.counters["forest_main_thread_ms"] = Mean(TimeFrames(240));
    }
}
BENCHMARK(Forest)->Iterations(1);

void Crossing(benchmark::State& state) {
    Sandbox sandbox;
    Display display;
    IslandStage stage;
    const Point2 entry = stage.Island.EntryPoint();
    Enter(stage, entry);
    for (auto _ : state) {
        state.counters["shore_fps"] = 1000 / Mean(TimeFrames(120));
        const auto times = TimeFrames(900, [&](int frame) { stage.MoveTo(entry.ToVector2() + frame * RunningTilesPerFrame); });
        state.counters["crossing_fps"] = 1000 / Mean(times);
        state.counters["crossing_worst_frame_ms"] = std::ranges::max(times);
        if (getenv("WDEBUG")) for (size_t i = 0; i < times.size(); ++i) if (times[i] > 30) printf("%zu:%.0f ", i, times[i]); // DEBUG
    }
}
BENCHMARK(Crossing)->Iterations(1);

} // namespace
} // namespace Tarvish

// The island at 1280 x 720 with the player in it: standing in its densest forest, and running across chunk borders.
#include "engine/render/Graphics.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr float RunningTilesPerFrame = 0.06f;

/// In milliseconds a frame. Processor time, of all threads, says more than the clock on a busy machine.
struct FrameTimes {
    double Mean = 0, Worst = 0, Processor = 0, WorstOnMainThread = 0;
};

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// `prepare` is told the number of each frame.
FrameTimes TimeFrames(int count, const std::function<void(int)>& prepare = [](int) {}) {
    FrameTimes times;
    const double processorStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    for (int frame = 0; frame < count; ++frame) {
        const double start = Milliseconds(CLOCK_MONOTONIC), threadStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        prepare(frame);
        RunFrames();
        const double length = Milliseconds(CLOCK_MONOTONIC) - start;
        times.Mean += length / count;
        times.Worst = std::max(times.Worst, length);
        times.WorstOnMainThread =
            std::max(times.WorstOnMainThread, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart);
    }
    times.Processor = (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart) / count;
    return times;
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
        const FrameTimes drawn = TimeFrames(240);
        state.counters["forest_fps"] = 1000 / drawn.Mean;
        state.counters["forest_processor_ms"] = drawn.Processor;
        // Everything but the calls into the driver, which rasterises on this thread too.
        Graphics::SetEnabled(false);
        state.counters["forest_main_thread_ms"] = TimeFrames(240).Mean;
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
        const FrameTimes shore = TimeFrames(120);
        state.counters["shore_fps"] = 1000 / shore.Mean;
        state.counters["shore_processor_ms"] = shore.Processor;
        const auto times =
            TimeFrames(900, [&](int frame) { stage.MoveTo(entry.ToVector2() + frame * RunningTilesPerFrame); });
        state.counters["crossing_fps"] = 1000 / times.Mean;
        state.counters["crossing_worst_frame_ms"] = times.Worst;
        state.counters["crossing_worst_main_thread_ms"] = times.WorstOnMainThread;
    }
}
BENCHMARK(Crossing)->Iterations(1);

} // namespace
} // namespace Tarvish

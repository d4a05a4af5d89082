// The island at 1280 x 720 with the player in it: standing in its densest forest, and running across chunk borders.
#include "actors/player/PlayerBehavior.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/PassTimer.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <regex>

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

/// One frame in the forest, apart, so that its instructions can be counted where times swing too much to tell small
/// changes apart: under `LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='*MeasuredForestFrame*'`, with the
/// rasteriser on this thread, the count over the calls is the whole frame's, the ground's, sprites' and grading's.
[[gnu::noinline]] void MeasuredForestFrame() {
    RunFrames();
    asm volatile("");
}

/// At the stage's own hour unless one is given; with the player taken to be inside a building if `indoors`; under a
/// cloud's shadow if `clouded`, and else with none.
void CountFrames(benchmark::State& state, Point2 (*place)(const IslandStage&), std::optional<float> hour = {},
                 bool indoors = false, bool clouded = false) {
    Sandbox sandbox;
    Display display;
    IslandStage stage;
    // A cloud's shadow drifts by at random, so the count is without one unless one is asked for.
    if (!clouded) IslandStage::ClearTheSky();
    stage.Arrive(place(stage));
    // Under callgrind the chunks take far longer to come than the stage waits for.
    while (stage.Terrain().IsChunkLoading()) RunFrames();
    Enter(stage, place(stage));
    if (hour) {
        IslandStage::SetHour(*hour);
        RunFrames(3);
    }
    if (indoors) {
        PlayerBehavior::LocalPlayer()->SetIsIndoor(true);
        // The indoor look fades in over half a second.
        RunFor(1);
    }
    if (clouded) {
        IslandStage::HoldCloudOverhead();
        RunFrames(3);
    }
    for (auto _ : state) MeasuredForestFrame();
}

Point2 InTheForest(const IslandStage& stage) {
    return DensestForest(stage.Island);
}

Point2 OnTheShore(const IslandStage& stage) {
    return stage.Island.EntryPoint();
}

void ForestFrames(benchmark::State& state) {
    CountFrames(state, InTheForest);
}
BENCHMARK(ForestFrames)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// The same with a cloud's shadow over the whole screen, as the game's walk through the forest meets it.
void ForestUnderCloud(benchmark::State& state) {
    CountFrames(state, InTheForest, {}, false, true);
}
BENCHMARK(ForestUnderCloud)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// The same at midnight, when the grading lifts the night around the player and darkens the edges.
void ForestAtNight(benchmark::State& state) {
    CountFrames(state, InTheForest, 0);
}
BENCHMARK(ForestAtNight)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// The same at midnight with the player taken to be inside a building: the indoor look dims the world away from them
/// as the grading writes the screen, and the edges darken.
void IndoorsAtNight(benchmark::State& state) {
    CountFrames(state, InTheForest, 0, true);
}
BENCHMARK(IndoorsAtNight)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// The same where the player lands, with the sea breaking on the shore.
void ShoreFrames(benchmark::State& state) {
    CountFrames(state, OnTheShore);
}
BENCHMARK(ShoreFrames)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// Where the device's time goes in the forest: each camera by shader and keywords, and each screen pass, at noon, at
/// dusk and in rain, by the clock and in processor time of all threads. Waiting for the device at every change slows
/// the frame, so these add up to more than a frame of the above.
void ForestPasses(benchmark::State& state) {
    constexpr int Frames = 60;
    Sandbox sandbox;
    Display display;
    IslandStage stage;
    Enter(stage, DensestForest(stage.Island));
    const std::tuple<const char*, float, const char*> moods[] = {
        {"noon", 12, "sunny"}, {"dusk", 19.8f, "sunny"}, {"rain", 12, "heavy_rainy"}};
    for (auto _ : state) {
        for (const auto& [mood, hour, weather] : moods) {
            IslandStage::SetHour(hour);
            IslandStage::AnnounceWeather(weather);
            display.Skip(3);
            RunFrames(10);
            PassTimer::SetEnabled(true);
            RunFrames(Frames);
            PassTimer::Spent total;
            for (const auto& [label, spent] : PassTimer::Take()) {
                const std::string name =
                    std::string(mood) + "_" + std::regex_replace(label, std::regex("[^A-Za-z0-9]+"), "_");
                state.counters[name + "_ms"] = spent.Wall / Frames;
                state.counters[name + "_processor_ms"] = spent.Processor / Frames;
                total.Wall += spent.Wall / Frames;
                total.Processor += spent.Processor / Frames;
            }
            state.counters[std::string(mood) + "_all_passes_ms"] = total.Wall;
            state.counters[std::string(mood) + "_all_passes_processor_ms"] = total.Processor;
            PassTimer::SetEnabled(false);
        }
    }
}
BENCHMARK(ForestPasses)->Iterations(1);

/// The densest forest at noon, at dusk, at night and in rain, with the player indoors by day and at night, and under a
/// cloud at noon, saved to
/// `build/shots/forest_*.png`: a change that makes the frame cheaper is laid beside the pictures of the build before
/// it.
void ForestLooks(benchmark::State& state) {
    Sandbox sandbox;
    Display display;
    IslandStage stage;
    Enter(stage, DensestForest(stage.Island));
    const std::tuple<const char*, float, const char*> moods[] = {
        {"noon", 12, "sunny"}, {"dusk", 19.8f, "sunny"}, {"night", 0, "sunny"}, {"rain", 12, "heavy_rainy"}};
    for (auto _ : state) {
        for (const auto& [mood, hour, weather] : moods) {
            IslandStage::SetHour(hour);
            IslandStage::AnnounceWeather(weather);
            display.Skip(3);
            display.Shoot(std::string("forest_") + mood);
        }
        // As if inside a building, which dims the world away from the player, by day and at night.
        PlayerBehavior::LocalPlayer()->SetIsIndoor(true);
        IslandStage::AnnounceWeather("sunny");
        for (const auto& [mood, hour] : {std::pair("noon", 12.f), std::pair("night", 0.f)}) {
            IslandStage::SetHour(hour);
            display.Skip(3);
            display.Shoot(std::string("forest_indoors_") + mood);
        }
        // Outdoors at noon under a cloud's shadow, as the game's walk through the forest meets it.
        PlayerBehavior::LocalPlayer()->SetIsIndoor(false);
        IslandStage::SetHour(12);
        IslandStage::HoldCloudOverhead();
        display.Skip(3);
        display.Shoot("forest_cloud");
    }
}
BENCHMARK(ForestLooks)->Iterations(1);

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

// What the world view costs at 1280 x 720 before there is any world in it: the screen passes, and the weather.
#include "app/assets/AssetBundleManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/templates/Templates.h"
#include "render/particles/ParticleManager.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "world/environment/TimeGauge.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

using namespace Testing;

// Times frames of the world view at a given hour and weather, after a warm-up that leaves loading
// and first draws out of the count. The four benchmarks differ only in the arguments they pass
// here. With drawing on, a second, shorter stretch of frames then splits the cost by pass.
void WorldView(benchmark::State& state, float hour, const char* weather, bool drawn) {
    Sandbox sandbox;
    Display display;
    AssetBundleManager::Instance()->Initialize();
    Templates::Instantiate("render/world_view");
    TimeGauge::SetTimeZone(hour, hour);
    TimeGauge::Advance(0);
    ParticleManager::Emit(weather, {0, 100, 0});
    display.Skip(3);
    RunFrames(10);
    // Switched only after the warm-up, so both rain runs reach this point by the same steps.
    Graphics::SetEnabled(drawn);
    for (auto _ : state) RunFrames();
    if (!drawn) return;
    // Where the frame goes, in processor time of all threads a frame.
    constexpr int TimedFrames = 20;
    // Turned on after the benchmark's own loop, so that the timer's overhead stays out of the main
    // figure.
    PassTimer::SetEnabled(true);
    RunFrames(TimedFrames);
    // Totals over 20 frames become a figure per frame: 50 ms spent in a pass is reported as 2.5.
    for (const auto& [label, spent] : PassTimer::Take()) state.counters[label] = spent.Processor / TimedFrames;
    PassTimer::SetEnabled(false);
}

void AsFrames(benchmark::internal::Benchmark* frames) {
    frames->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);
}

void ScreenPassesByDay(benchmark::State& state) {
    WorldView(state, 12, "", true);
}
BENCHMARK(ScreenPassesByDay)->Apply(AsFrames);

void ScreenPassesByNight(benchmark::State& state) {
    WorldView(state, 0, "", true);
}
BENCHMARK(ScreenPassesByNight)->Apply(AsFrames);

void HeavyRain(benchmark::State& state) {
    WorldView(state, 12, "Particle/FX_Weather_HeavyRain", true);
}
BENCHMARK(HeavyRain)->Apply(AsFrames);

void HeavyRainSimulation(benchmark::State& state) {
    // Set against HeavyRain, this leaves out the drawing.
    WorldView(state, 12, "Particle/FX_Weather_HeavyRain", false);
}
BENCHMARK(HeavyRainSimulation)->Apply(AsFrames);

} // namespace
} // namespace Tarvish

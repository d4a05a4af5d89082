#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/sailing/WorldRoutesViewerShadow.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {

namespace {

/// A frame of the sailing screen's world chart, as long as its content, while clouds drift over the shadow of the sea
/// the player cannot sail yet: the sheet stands still and the shadow refills every frame. The budget is 2 ms.
void DriftingClouds(benchmark::State& state) {
    const Sandbox sandbox;
    Node* chart = MakeInterface(R"(
      <Node size="3200 600">
        <Node name="Sheet" anchor="fill">
          <WorldRoutesBackground sprite="bg_map" row-colors="#d8c6a2 #e2d3b3 #ebdfc4 #e6dcc6 #e0dcd2 #d7d3cd"
                                 wave-density="0.00012" scatter-density="0.0002" hilight-size="3" hilight-ratio="1.5"/>
        </Node>
        <Node name="Shadow" anchor="fill">
          <WorldRoutesViewerShadow sprite="bg_map" shadow-color="#1d1a26e0" cloud-density="0.000012"
                                   cloud-make-delay="1.5" cloud-min-x-speed="4" cloud-max-x-speed="12"
                                   cloud-min-alpha="0.5" cloud-max-alpha="0.85" cloud-min-fade-in="1.5"
                                   cloud-max-fade-in="3" cloud-min-fade-out="1.5" cloud-max-fade-out="3"
                                   cloud-min-duration="12" cloud-max-duration="24"/>
        </Node>
      </Node>)");
    auto& shadow = *chart->Find("Shadow")->Get<WorldRoutesViewerShadow>();
    shadow.Set(400, 1800);
    RunFrames(10);
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["sailing_chart_frame_ms"] = spent / static_cast<double>(state.iterations());
    state.counters["sailing_chart_clouds"] = static_cast<double>(shadow.CloudCount());
}
BENCHMARK(DriftingClouds)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

} // namespace Tarvish::Testing

#include "support/LocalIsland.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish::Offline {
namespace {

/// What one more house on an island of a thousand costs the main thread, its save included. The budget is 10 ms.
void PlaceStructure(benchmark::State& state) {
    constexpr int Standing = 1000;
    const Testing::Sandbox sandbox;
    Testing::LocalIsland island;
    auto host = island.EnterAsHost();
    const auto place = [&] { host.Command("prop 6001 position:60,70 size:3,3 tile:plank pillar:wood wall:wood roof:leaf"); };
    for (int i = 0; i < Standing; ++i) place();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        place();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (island.Island().Artifacts.size() != Standing + milliseconds.size()) return state.SkipWithError("Nothing was built");
    std::ranges::sort(milliseconds);
    state.counters["place_structure_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["place_structure_worst_ms"] = milliseconds.back();
}
BENCHMARK(PlaceStructure)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
} // namespace Tarvish::Offline

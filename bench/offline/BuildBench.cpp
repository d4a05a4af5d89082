#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

#include <benchmark/benchmark.h>

namespace Tarvish::Offline {
namespace {

double ThreadMilliseconds() {
    timespec used;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

/// What one more house costs the main thread, its save included. Among a thousand the budget is 10 ms.
void PlaceStructure(benchmark::State& state, size_t standing, const char* median, const char* worst) {
    const Testing::Sandbox sandbox;
    Testing::LocalIsland island;
    auto host = island.EnterAsHost();
    const auto place = [&] {
        host.Command("prop 6001 position:60,70 size:3,3 tile:plank pillar:wood wall:wood roof:leaf");
    };
    for (size_t i = 0; i < standing; ++i) place();

    std::vector<double> milliseconds;
    double mostWork = 0; // unlike the time that passed, it does not grow with other load on the machine
    for (auto _ : state) {
        // Otherwise this house would be left to a later save.
        island.AwaitSaves();
        const auto start = std::chrono::steady_clock::now();
        const double workBefore = ThreadMilliseconds();
        place();
        mostWork = std::max(mostWork, ThreadMilliseconds() - workBefore);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (island.Island().Artifacts.size() != standing + milliseconds.size())
        return state.SkipWithError("Nothing was built");
    std::ranges::sort(milliseconds);
    state.counters[median] = milliseconds[milliseconds.size() / 2];
    state.counters[worst] = mostWork;
}
BENCHMARK_CAPTURE(PlaceStructure, thousand, 1000, "place_structure_ms", "place_structure_worst_cpu_ms")->Iterations(30);
BENCHMARK_CAPTURE(PlaceStructure, full, Limits::Structures - 10, "place_last_structure_ms",
                  "place_last_structure_worst_cpu_ms")
    ->Iterations(10);

} // namespace
} // namespace Tarvish::Offline

#include "data/util/Loader.h"

#include <benchmark/benchmark.h>

namespace Tarvish::Yaml::Util {
namespace {

/// From the files to the installed tables. The budget is 50 ms.
void LoadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        Loader::Cached = false;
        Loader::Load();
        if (Loader::LoadState() != Loader::State::Succees) state.SkipWithError(Loader::Error().c_str());
    }
}

// Replaced tables stay in memory, hence the fixed count.
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
} // namespace Tarvish::Yaml::Util

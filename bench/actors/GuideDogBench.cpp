#include "actors/ai/GridPathFinder.h"
#include "engine/io/Content.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Tarvish {
namespace {

std::shared_ptr<const NavigationGrid> ShippedGrid() {
    const auto bytes = Content::Read("Models/Pellor/Animals/Dog/navigation_grid.bytes");
    auto grid = bytes ? NavigationGrid::Read(*bytes) : std::nullopt;
    return grid ? std::make_shared<const NavigationGrid>(std::move(*grid)) : nullptr;
}

/// The guide dog searches its way once each time it sets off for the point of interest. Across the first island, from
/// its landing to a far shore: the figure is one search, which gives up after 2,000 closed cells.
void GuideDogPathSearch(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    const auto grid = ShippedGrid();
    if (!grid) {
        state.SkipWithError("no navigation grid");
        return;
    }
    const GridPathFinder finder(grid);
    const Point2 from = {63, 71}, to = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto path = finder.FindPath(from, to);
        cells = path ? path->size() : 0;
        benchmark::DoNotOptimize(cells);
    }
    state.counters["path_cells"] = static_cast<double>(cells);
}
BENCHMARK(GuideDogPathSearch)->Args({75, 80})->Args({160, 150})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarvish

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

/// The guide dog searches its way once each time it sets off for the point of interest, from the first island's
/// landing.
void Search(benchmark::State& state, Point2 to) {
    const Testing::Sandbox sandbox;
    const auto grid = ShippedGrid();
    if (!grid) {
        state.SkipWithError("no navigation grid");
        return;
    }
    const GridPathFinder finder(grid);
    const Point2 from = {63, 71};
    for (auto _ : state) benchmark::DoNotOptimize(finder.FindPath(from, to));
}
/// A few tiles inland.
void GuideDogPathInland(benchmark::State& state) {
    Search(state, {75, 80});
}
BENCHMARK(GuideDogPathInland)->Unit(benchmark::kMicrosecond);

/// To a far shore, where the search gives up after 2,000 closed cells: the dearest search there is.
void GuideDogPathGivingUp(benchmark::State& state) {
    Search(state, {160, 150});
}
BENCHMARK(GuideDogPathGivingUp)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarvish

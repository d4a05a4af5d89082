#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {

namespace {

/// A thousand tribes' emblems fetched into the atlas: the memory of its pixels, at most 12 MB, and the slowest fetch
/// that made it grow, at most 8 ms.
void ThousandEmblems(benchmark::State& state) {
    const Sandbox sandbox;
    constexpr int Tribes = 1000;
    const std::string png = Image(32, 32, Color(0.9f, 0.6f, 0.2f, 1)).EncodePng();
    double slowestGrowth = 0, megabytes = 0;
    for (auto _ : state) {
        UI::EmblemAtlas atlas(nullptr,
                              [&png](const std::string&, Callback<void(const std::string*)> onBody) { onBody(&png); });
        bool grew = false;
        atlas.TextureResized.Add(Forever(), [&grew] { grew = true; });
        for (int tribe = 0; tribe < Tribes; ++tribe) {
            grew = false;
            const auto start = std::chrono::steady_clock::now();
            atlas.Get("tribe" + std::to_string(tribe));
            const double spent =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (grew) slowestGrowth = std::max(slowestGrowth, spent);
        }
        // The pixels in memory and their copy for drawing.
        megabytes = 2.0 * static_cast<double>(atlas.Bytes()) / (1 << 20);
    }
    state.counters["emblem_atlas_mb"] = megabytes;
    state.counters["emblem_atlas_growth_ms"] = slowestGrowth;
}
BENCHMARK(ThousandEmblems)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace Tarvish::Testing

#include "engine/render/Texture.h"
#include "logic/map/MapSystem.h"
#include "logic/warprush/Member.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/MapAnimalIndicator.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/MapPlayerIndicator.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <fstream>

namespace Tarvish::Testing {

namespace {

/// The resident set of the process, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

std::string Biomes(int side) {
    std::string bytes(static_cast<std::size_t>(side) * side, 12);
    for (int y = side / 8; y < side * 7 / 8; ++y)
        for (int x = side / 8; x < side * 7 / 8; ++x)
            bytes[static_cast<std::size_t>(y) * side + x] = (x / 64 + y / 64) % 2 ? 5 : 0;
    return bytes;
}

/// The world map of an island of 2048 tiles a side, from its biome bytes to the shown picture. The budget is 150 ms
/// and 48 MB. The frames are drawn, as in the game, so that the driver's copy of the picture is counted too: with the
/// software rasteriser it lives in this process.
void OpenLargeWorldMap(benchmark::State& state) {
    constexpr int Side = 2048;
    const Sandbox sandbox;
    Display display;
    Node* view = MakeInterface(R"(<Node extends="ui/map/map_view"/>)");
    Node* dock = view->Parent();
    // The interface's own pictures decode on the workers meanwhile, and what they take is not the map's.
    if (!RunUntil([] { return std::ranges::none_of(Texture::Census(), &Texture::Holding::Decoding); }))
        return state.SkipWithError("the interface's pictures are still decoding");
    // The game draws the minimap from the island's first frame, long before the world map is opened: what the driver
    // sets up once, the first time it samples such a picture, is not the world map's. The software rasteriser spends
    // some 20 MB on that.
    MapContext::Instance()->ShowIsland("small", 64, Biomes(64), BitArray2D(4, 4));
    MapContext::Instance()->Attach(true, dock);
    RunFrames(2);
    const std::string biomes = Biomes(Side);
    BitArray2D revealed(Side / 16, Side / 16);
    revealed.SetAll(true);
    int island = 0;
    double spent = 0, grown = 0;
    for (auto _ : state) {
        const double before = ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        MapContext::Instance()->ShowIsland("island" + std::to_string(island++), Side, biomes, revealed);
        MapContext::Instance()->Attach(true, dock);
        RunFrames();
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        grown = std::max(grown, ResidentBytes() - before);
    }
    // The driver's copy of the last picture, which the growth above holds.
    const auto census = Texture::Census();
    const auto map = std::ranges::find(census, "map/island" + std::to_string(island - 1), &Texture::Holding::Name);
    if (map == census.end() || map->UploadedBytes == 0) return state.SkipWithError("the map's picture was not drawn");
    state.counters["world_map_open_ms"] = spent / static_cast<double>(state.iterations());
    state.counters["world_map_open_mb"] = grown / (1 << 20);
    state.counters["world_map_driver_mb"] = static_cast<double>(map->UploadedBytes) / (1 << 20);
}
BENCHMARK(OpenLargeWorldMap)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A frame of the world map with 250 markers: thirty visitors, twenty animals and two hundred structures. The budget
/// of the markers' pass is 0.5 ms.
void PlaceMarkers(benchmark::State& state) {
    const Sandbox sandbox;
    Node* view = MakeInterface(R"(<Node extends="ui/map/map_view"/>)");
    BitArray2D revealed(32, 32);
    MapContext::Instance()->ShowIsland("island", 512, Biomes(512), revealed);
    MapContext::Instance()->Attach(true, view->Parent());
    using Logic::Map::IndicatorType;
    const auto tile = [](int marker) { return Point2(20 + marker % 20 * 22, 20 + marker / 20 * 35); };
    for (int marker = 0; marker < 200; ++marker)
        MapSystem::AddMapIconIndicator("icon_map_port", tile(marker), IndicatorType::Artifact, 24, true, {});
    // Visitors as the map follows members it is told of, each on a tile of its own.
    for (int visitor = 0; visitor < 30; ++visitor) {
        const std::string id = "visitor-" + std::to_string(visitor);
        MapIndicators::GetOrAdd<MapPlayerIndicator>(id, IndicatorType::Player)
            ->SetWarpRushMember(
                Logic::WarpRush::Member{.EntityId = id, .Tile = tile(200 + visitor), .ExpiresAt = 1e12});
    }
    for (int animal = 0; animal < 20; ++animal) {
        MapIndicators::GetOrAdd<MapAnimalIndicator>("animal-" + std::to_string(animal), IndicatorType::Animal)
            ->SetTarget(tile(230 + animal));
    }
    RunFrames();
    const auto empty = [] {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    double spent = 0;
    for (auto _ : state) spent += empty();
    state.counters["map_markers_frame_ms"] = spent / static_cast<double>(state.iterations());
    // Those that the pass has put in their place on the map.
    int placed = 0;
    for (const Ref<MapIndicator>& marker : MapIndicators::Instance()->Indicators()) {
        const Vector2 there = MapContext::Instance()->TileToMapPosition(true, marker->GetTile());
        placed += glm::distance(Vector2(marker->GetNode()->LocalPosition()), there) < 0.5f;
    }
    state.counters["map_markers_placed"] = placed;
}
BENCHMARK(PlaceMarkers)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tarvish::Testing

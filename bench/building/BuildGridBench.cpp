// The placement grid on a shipped island: what moving the preview by a tile costs, with the whole 48 x 48 grid
// evaluated and drawn again.
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "logic/building/Blueprint.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/building/BuildLocator.h"
#include "ui/screens/building/GridAreaViewer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr int TentType = 6003;

void BuildGridMove(benchmark::State& state) {
    Sandbox sandbox;
    IslandStage stage;
    stage.Arrive();
    stage.AddFigure();
    stage.Settle();
    Templates::Instantiate("ui/screens/building/in_game");
    RunFrames(2);

    const Yaml::ArtifactPrototype& prototype = *Yaml::ArtifactPrototypeDict::Get(TentType);
    Building::Blueprint tent(prototype.name, *Yaml::BlueprintDict::Get(prototype.name));
    tent.SetPrototypeInfo(TentType, prototype);
    BuildLocator& locator = *BuildLocator::Instance();
    locator.SetArtifactBuildingMode(BuildLocator::Arguments::MakeFrom(tent));
    RunFrames(2);

    // Two points a few tiles apart, so that every move changes the tile.
    const Vector2 centre(float(Screen::Width()) / 2, float(Screen::Height()) / 2);
    const Vector2 points[] = {centre - Vector2(120, 0), centre + Vector2(120, 0)};
    int moves = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        locator.MoveTo(points[moves % 2]);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++moves;
    }
    state.counters["move_ms"] = seconds * 1000 / moves;
    state.counters["grid_quads"] = GridAreaViewer::Instance()->Geometry().QuadCount();
    locator.ResetBuildingMode();
}
BENCHMARK(BuildGridMove)->Iterations(400);

} // namespace
} // namespace Tarvish

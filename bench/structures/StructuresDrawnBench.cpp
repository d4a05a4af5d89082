// What the structures of a built-up island cost a frame at 1280 x 720 on the software rasteriser: the island's densest
// forest covered with the built island's kinds on every tile round the player, who stands in the middle of a house of
// three tiles a side (indoors, as where the built island's walk begins) or in the open beside it.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "engine/base/Strings.h"
#include "engine/render/CameraPass.h"
#include "engine/render/gl/PassTimer.h"
#include "net/Connections.h"
#include "offline/world/Cheats.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <regex>

namespace Tarvish {
namespace {

using namespace Testing;

/// The built island's kinds, in its order, and its house.
constexpr const char* House = "6001 tile:plank pillar:wood wall:wood roof:leaf";
constexpr const char* BuiltKinds[] = {"6010", "6041", "6042", "6020", "6043", "6050",
                                      "6033", "6041", House,  "6040", "6032"};
/// Wider than the view at the game's zoom, so that structures stand to every edge of the screen.
constexpr int Side = 25;
/// Long enough for every fade of a building's walls and roof to end.
constexpr double FadeSeconds = 0.5;

void Appear(const std::string& words, Point2 islandTiles) {
    const auto made = Offline::Cheats::MakeAppearArtifact(Words(words, " "), islandTiles);
    if (!made) return;
    Connections::Frontend().Handle(made->Artifact);
    if (made->AddOns) Connections::Frontend().Handle(*made->AddOns);
}

bool AnyLoading() {
    return std::ranges::any_of(ArtifactManager::Instance()->GetArtifacts(), [](const Artifact* artifact) {
        bool success = true;
        return artifact->Models && artifact->Models->IsLoading(success);
    });
}

/// The built island round the densest forest, with the player in the house in its middle, or that many tiles beside
/// it in the open.
struct BuiltStage {
    explicit BuiltStage(int tilesOutside) {
        ObjectManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        const Point2 middle = DensestForest(Stage.Island);
        Stage.Arrive(middle + Point2(tilesOutside, 0));
        while (Stage.Terrain().IsChunkLoading()) RunFrames();
        Stage.Settle();
        const Point2 islandTiles{Stage.Island.Width, Stage.Island.Height};
        for (int index = 0; index < Side * Side; ++index) {
            const Point2 tile = middle + Point2(index % Side - Side / 2, index / Side - Side / 2);
            const Point2 fromMiddle = tile - middle;
            const bool underHouse = std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)) <= 1;
            if (underHouse && fromMiddle != Point2(-1, -1)) continue;
            if (tilesOutside != 0 && tile == middle + Point2(tilesOutside, 0)) continue;
            const char* kind = underHouse ? House : BuiltKinds[index % std::size(BuiltKinds)];
            const int size = underHouse ? 3 : 1;
            Appear(Concat("prop ", kind, " position:", tile.x, ",", tile.y, " size:", size, ",", size), islandTiles);
        }
        RunFrames(3);
        while (AnyLoading()) RunFrames();
        Stage.AddFigure();
        RunFrames(3);
        RunFor(FadeSeconds);
        // Under callgrind the assets take far longer to come than the stage waits for.
        while (Stage.Terrain().IsChunkLoading() || AnyLoading()) RunFrames();
        RunFrames(30);
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        Indoors = player && player->IsIndoor();
    }

    IslandStage Stage;
    bool Indoors = false;
};

/// One frame, apart, so that its instructions can be counted where times swing too much to tell small changes apart:
/// under `LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='*MeasuredBuiltFrame*'`, with the rasteriser on
/// this thread, the count over the calls is the whole frame's.
[[gnu::noinline]] void MeasuredBuiltFrame() {
    RunFrames();
    asm volatile("");
}

void BuiltFrames(benchmark::State& state, int tilesOutside) {
    Sandbox sandbox;
    Display display;
    BuiltStage built(tilesOutside);
    if (built.Indoors != (tilesOutside == 0)) state.SkipWithError("the player is not where the bench puts them");
    const int drawsBefore = CameraPass::DrawCount();
    for (auto _ : state) MeasuredBuiltFrame();
    state.counters["draws"] = (CameraPass::DrawCount() - drawsBefore) / static_cast<double>(state.iterations());
    state.counters["structures"] = static_cast<double>(ArtifactManager::Instance()->GetArtifacts().size());
}
BENCHMARK_CAPTURE(BuiltFrames, indoors, 0)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BuiltFrames, outdoors, 3)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// Where the device's time goes on the built island, indoors and out: each camera by shader and keywords, and each
/// screen pass, by the clock and in processor time of all threads; and a picture of each in
/// `build/shots/built_*.png`, to lay a cheaper frame beside the one before. Waiting for the device at every change
/// slows the frame, so these add up to more than a frame of the above.
void BuiltPasses(benchmark::State& state, int tilesOutside) {
    constexpr int Frames = 60;
    Sandbox sandbox;
    Display display;
    BuiltStage built(tilesOutside);
    const std::string where = tilesOutside == 0 ? "indoors" : "outdoors";
    for (auto _ : state) {
        display.Shoot("built_" + where);
        PassTimer::SetEnabled(true);
        RunFrames(Frames);
        PassTimer::Spent total;
        for (const auto& [label, spent] : PassTimer::Take()) {
            const std::string name = std::regex_replace(label, std::regex("[^A-Za-z0-9]+"), "_");
            state.counters[name + "_processor_ms"] = spent.Processor / Frames;
            total.Processor += spent.Processor / Frames;
        }
        state.counters["all_passes_processor_ms"] = total.Processor;
        PassTimer::SetEnabled(false);
    }
}
BENCHMARK_CAPTURE(BuiltPasses, indoors, 0)->Iterations(1);
BENCHMARK_CAPTURE(BuiltPasses, outdoors, 3)->Iterations(1);

} // namespace
} // namespace Tarvish

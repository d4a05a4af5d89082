// What the structures of a built-up island cost a frame at 1280 x 720 on the software rasteriser: the island's densest
// forest covered with the built island's kinds on every tile round the player, who stands in the middle of a house of
// three tiles a side (indoors, as where the built island's walk begins) or in the open beside it; or halfway along the
// creative island's walk across its town, as the game builds it: fenced plots with a house of three storeys, furnished,
// fields and a board, and sixteen visitors running about the player.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/render/renderers/Renderer.h"
#include "net/Connections.h"
#include "offline/world/Cheats.h"
#include "support/client/CreativeTown.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <vector>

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

/// Whether every structure in view has its shadow laid on the ground with the others, as they stand in the game once
/// they have stood still for a moment, rather than drawing it itself.
bool ShadowsLaidDown() {
    return std::ranges::none_of(Renderer::All(), [](const Renderer* renderer) {
        return renderer->IsVisible() && !renderer->DrawnElsewhere &&
               std::ranges::any_of(renderer->Materials(), [](const auto& material) {
                   return material && material->GetShader() &&
                          material->GetShader()->Name() == "Tarvish/World/PropShadow";
               });
    });
}

/// Where the player stands among the structures.
enum class Layout {
    /// In the house in the middle of the built island's kinds.
    Indoors,
    /// Three tiles beside that house, in the open.
    Outdoors,
    /// Halfway along the creative island's walk across its town, among its visitors.
    Town,
};

/// The creative island's plots nearest its landing, which cover the view from the middle of its walk, and its visitors,
/// whose plates and speech bubbles the stage, having no interface, leaves out (`chat_bench` draws those).
constexpr int TownStructures = 1500;
constexpr int Visitors = 16;
/// Where the player stands, from the landing: halfway along the game's measured walk across the town (from 4 to 28
/// tiles up the landing's column, along the fences at its side, round which the player steers), in the lane beside
/// them.
constexpr Point2 TownWalkTiles{-1, 16};

void AppearTown(Point2 landing, const Offline::TerrainData& island) {
    for (const Placed& placed : Town(island, landing, TownStructures))
        Appear(BuildCommand(placed), {island.Width, island.Height});
}

/// Each on a ring of its own about the player, as the game's visitors walk, running along it; they appear as the host
/// tells of another player. Each is dressed at random from a seed of its own, as `game_bench`'s visitors are, since
/// their clothes, hair and size decide the triangles that they cost.
void AddVisitors(Point2 host) {
    for (int index = 0; index < Visitors; ++index) {
        Random::Seed(static_cast<uint32_t>(index + 1));
        const double angle = 2 * std::numbers::pi * index / Visitors;
        const double reach = (300.0 + 60.0 * index) / Terrain::Util::SingleTileSize;
        const Vector2 tile = host.ToVector2() + 0.5f + Vector2(std::cos(angle), std::sin(angle)) * float(reach);
        const std::string id = Concat("visitor_", index + 1);
        Connections::Frontend().Handle(PlayerManager::CreateAppearPlayer(
            id, index % 2 == 0, Concat("Visitor ", index + 1), Terrain::Util::TilePositionToWorldPosition(tile)));
        PlayerBehavior* visitor = PlayerManager::Instance()->GetPlayer(id);
        if (!visitor) throw std::runtime_error("a visitor did not appear");
        visitor->GetNode()->SetRotation(AngleAxis(static_cast<float>(angle * 180 / std::numbers::pi) + 90, Axis::Up));
        visitor->PlayMotionForcely("Barehand_Run");
    }
}

/// The game time that the counted frames start from: the next whole hour after the stage has been built.
constexpr double AlignedSeconds = 3600;
/// Frames run from that moment before counting: the programs and variants that the held cloud needs are made in them.
constexpr int AlignedFrames = 5;
/// What the random draws start from then.
constexpr uint32_t AlignedSeed = 58;

/// Puts game time on to the moment, with no frame between: a step of the clock is at most `Time::MaxDelta` times its
/// scale, so a scale that makes the rest one step does (and a second step takes in what the first rounded off).
void SetClockTo(double seconds) {
    const float scale = Time::Scale();
    for (int step = 0; step < 2 && Time::Now() < seconds; ++step) {
        Time::SetScale(static_cast<float>((seconds - Time::Now()) / Time::MaxDelta));
        Time::Advance(Time::MaxDelta);
    }
    Time::SetScale(scale);
}

/// Whatever the loading took, and so however many frames the stage ran, the counted frames start from the same state:
/// the clock on the same moment, every figure's clips from their beginnings, the same random draws, one cloud held
/// overhead (as `game_bench` holds it, rather than wherever the clock has let one drift), and all the driver's work
/// for the frames before done. Three runs of `BuiltFrames/town` under callgrind, of nearly one build, gave 3,135, 2,151
/// and 3,488 million instructions before.
void StartFromTheSameState() {
    SetClockTo(std::ceil(Time::Now() / AlignedSeconds) * AlignedSeconds);
    Random::Seed(AlignedSeed);
    IslandStage::HoldCloudOverhead();
    std::vector<PlayerBehavior*> figures = PlayerManager::Instance()->GetPlayers();
    if (PlayerBehavior* local = PlayerBehavior::LocalPlayer()) figures.push_back(local);
    for (PlayerBehavior* figure : figures) {
        AnimationPlayer* clips = figure->Anim();
        if (!clips) continue;
        for (const auto& [name, clip] : clips->AllClips())
            if (AnimationState* state = clips->State(name); state && state->Enabled) state->Time = 0;
    }
    RunFrames(AlignedFrames);
    Device::Finish();
}

/// The built island round the densest forest, with the player in the house in its middle, or that many tiles beside
/// it in the open; or the creative island's town about the island's landing place.
struct BuiltStage {
    explicit BuiltStage(Layout layout) {
        const int tilesOutside = layout == Layout::Outdoors ? 3 : 0;
        ObjectManager::Instance();
        PlayerManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        const Point2 middle = layout == Layout::Town ? Stage.Island.EntryPoint() : DensestForest(Stage.Island);
        const Point2 standing = middle + (layout == Layout::Town ? TownWalkTiles : Point2(tilesOutside, 0));
        Stage.Arrive(standing);
        while (Stage.Terrain().IsChunkLoading()) RunFrames();
        Stage.Settle();
        const Point2 islandTiles{Stage.Island.Width, Stage.Island.Height};
        if (layout == Layout::Town) AppearTown(middle, Stage.Island);
        for (int index = 0; index < Side * Side && layout != Layout::Town; ++index) {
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
        if (layout == Layout::Town) AddVisitors(standing);
        RunFrames(3);
        RunFor(FadeSeconds);
        // Under callgrind the assets take far longer to come than the stage waits for.
        while (Stage.Terrain().IsChunkLoading() || AnyLoading()) RunFrames();
        RunFrames(30);
        // A structure's shadow is laid on the ground some frames after it has stood still for half a second; counted
        // before that, the town's frame held twice its draws, the shadows drawn again as meshes.
        for (int frame = 0; frame < 300 && !ShadowsLaidDown(); ++frame) RunFrames();
        StartFromTheSameState();
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        Indoors = player && player->IsIndoor();
    }

    IslandStage Stage;
    bool Indoors = false;
};

/// One frame, apart, so that its instructions can be counted where times swing too much to tell small changes apart:
/// under `LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='*MeasuredBuiltFrame*'`, with the rasteriser on
/// this thread, the count over the calls is the whole frame's: it waits for the driver to draw all of it, so that none
/// of its work is left to the next frame or to no count at all.
[[gnu::noinline]] void MeasuredBuiltFrame() {
    RunFrames();
    Device::Finish();
    asm volatile("");
}

void BuiltFrames(benchmark::State& state, Layout layout) {
    Sandbox sandbox;
    Display display;
    BuiltStage built(layout);
    if (built.Indoors != (layout == Layout::Indoors))
        state.SkipWithError("the player is not where the bench puts them");
    const int drawsBefore = CameraPass::DrawCount();
    for (auto _ : state) MeasuredBuiltFrame();
    state.counters["draws"] = (CameraPass::DrawCount() - drawsBefore) / static_cast<double>(state.iterations());
    state.counters["structures"] = static_cast<double>(ArtifactManager::Instance()->GetArtifacts().size());
}
BENCHMARK_CAPTURE(BuiltFrames, indoors, Layout::Indoors)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BuiltFrames, outdoors, Layout::Outdoors)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BuiltFrames, town, Layout::Town)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

/// Where the device's time goes on the built island, indoors and out: each camera by shader and keywords, and each
/// screen pass, by the clock and in processor time of all threads; and a picture of each in
/// `build/shots/built_*.png`, to lay a cheaper frame beside the one before. Waiting for the device at every change
/// slows the frame, so these add up to more than a frame of the above.
void BuiltPasses(benchmark::State& state, Layout layout) {
    constexpr int Frames = 60;
    Sandbox sandbox;
    Display display;
    BuiltStage built(layout);
    const std::string where = layout == Layout::Indoors ? "indoors" : layout == Layout::Outdoors ? "outdoors" : "town";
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
BENCHMARK_CAPTURE(BuiltPasses, indoors, Layout::Indoors)->Iterations(1);
BENCHMARK_CAPTURE(BuiltPasses, outdoors, Layout::Outdoors)->Iterations(1);
BENCHMARK_CAPTURE(BuiltPasses, town, Layout::Town)->Iterations(1);

} // namespace
} // namespace Tarvish

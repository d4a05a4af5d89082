// The whole game as a player meets it, at 1280 x 720 on the software rasteriser: how soon a saved island comes up
// after the program starts, how much memory it then holds, and how fast it runs while walking through the forest; and
// the same on an island built up to the local server's limit of structures all around the player. Also the prologue:
// how soon it comes after the title, and what its train costs in the rain.
//
// Each measurement starts this program again, so that it begins from nothing as the game does. The new process is told
// its part in the environment, plays it through a journey's player, and writes its figures to a file.
#include "GameChild.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/control/HouseRoute.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/time/Times.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraLayer.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/PassTimer.h"
#include "logic/combat/CombatSystem.h"
#include "logic/menu/MenuType.h"
#include "logic/music/Music.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Entities.h"
#include "net/messages/structures/Artifacts.h"
#include "offline/Limits.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/world/ArtifactManager.h"
#include "offline/world/Cheats.h"
#include "offline/world/TerrainLoader.h"
#include "prologue/PrologueManager.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "prologue/triggers/TriggerDialog.h"
#include "render/shadows/PlaneShadowManager.h"
#include "support/client/IslandStage.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/dialogue/DialogueGroup_PC.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/playguide/PlayGuideHelperGroupBase.h"
#include "ui/screens/playguide/TargetFloatingNode.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace Tarvish {
namespace {

using namespace Testing;
using namespace GameChild;

/// A new character on the saved world, whom the saved world's guide greets.
const Road::Castaway SavedWorldCastaway{.Island = 1, .KeepGuide = true};

/// `prefix` names the figures of a variant of the island, such as "built_".
void Island(benchmark::State& state, const std::string& prepare, const std::string& prefix) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            RunChild(prepare, folder);
            // The whole start, and the steps on its way, each the median of its runs.
            std::map<std::string, std::vector<double>> starts;
            for (int run = 0; run < StartRuns; ++run) {
                for (const auto& [name, value] : RunChild("start", folder)) starts[name].push_back(value);
            }
            for (auto& [name, values] : starts) {
                std::ranges::sort(values);
                state.counters[prefix + name] = values[values.size() / 2];
            }
            state.counters[prefix + "start_to_island_best_s"] = starts.at("start_to_island_s").front();
            for (const auto& [name, value] : RunChild("stay", folder)) {
                if (!state.counters.contains(prefix + name)) state.counters[prefix + name] = value;
            }
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(Island, forest, std::string("prepare"), std::string())->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Island, built, std::string("prepare_built"), std::string("built_"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The same with a mannequin every eleventh structure, for what dressed figures cost.
BENCHMARK_CAPTURE(Island, mannequins, std::string("prepare_mannequins"), std::string("mannequins_"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// A new character on the island built up to the limit, walking with the saved world's guide under way: what the
/// guide, its to-dos and its screens cost a frame.
void GuidedIsland(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            RunChild("prepare_guided", folder);
            for (const auto& [name, value] : RunChild("guided", folder)) state.counters[name] = value;
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(GuidedIsland)->Iterations(1)->Unit(benchmark::kSecond);

/// On the online test world, in the densest forest of its island, with a crowd of visitors around the player.
void OnlineCrowd(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            for (const auto& [name, value] : RunChild("online", folder)) state.counters[name] = value;
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(OnlineCrowd)->Iterations(1)->Unit(benchmark::kSecond);

/// On the online test world at its busiest: a hundred structures in view, thirty visitors, twenty animals, the HUD and
/// the chat open.
void BusyIsland(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            for (const auto& [name, value] : RunChild("busy", folder)) state.counters[name] = value;
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BusyIsland)->Iterations(1)->Unit(benchmark::kSecond);

/// A fight on the online test world among twenty enemies: the same walk with and without the fight's overlays.
void OnlineFight(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            for (const auto& [name, value] : RunChild("fight", folder)) state.counters[name] = value;
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(OnlineFight)->Iterations(1)->Unit(benchmark::kSecond);

/// A new player's prologue: how soon its first frame comes after the title's confirmation, and what the train costs
/// at its busiest, in the rain and the lightning with the passengers talking.
void PrologueTrain(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            std::vector<double> starts;
            for (int run = 0; run < StartRuns; ++run) {
                std::filesystem::remove_all(folder);
                std::filesystem::create_directories(folder);
                const auto figures = RunChild(run == 0 ? "prologue" : "prologue_start", folder);
                starts.push_back(figures.at("title_to_prologue_s"));
                for (const auto& [name, value] : figures) state.counters[name] = value;
            }
            std::ranges::sort(starts);
            state.counters["title_to_prologue_s"] = starts[starts.size() / 2];
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PrologueTrain)->Iterations(1)->Unit(benchmark::kSecond);

/// The title as a player who has just started the game sees it, its film playing: how many of the machine's cores it
/// keeps busy at the game's own pace.
void Title(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    for (auto _ : state) {
        try {
            std::vector<double> cores;
            for (int run = 0; run < StartRuns; ++run) {
                std::filesystem::remove_all(folder);
                std::filesystem::create_directories(folder);
                const auto figures = RunChild("title", folder);
                cores.push_back(figures.at("title_cpu_cores"));
                for (const auto& [name, value] : figures) state.counters[name] = value;
            }
            std::ranges::sort(cores);
            state.counters["title_cpu_cores"] = cores[cores.size() / 2];
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Title)->Iterations(1)->Unit(benchmark::kSecond);

/// The music editor previewing a sheet of the most entries it may hold, against the same screen standing still.
void MusicPreview(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        try {
            for (const auto& [name, value] : RunChild("music", folder)) state.counters[name] = value;
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(MusicPreview)->Iterations(1)->Unit(benchmark::kSecond);

// The child's side.

/// A build without the developer's tools lists the online test world on the title only when asked to.
LaunchOptions OnlineOptions() {
    const std::string folder = Variable(FolderVariable);
    const std::vector<std::string_view> arguments = {"--offscreen", "--developer", "--data-dir", folder};
    return LaunchOptions::Parse(arguments);
}

/// Makes a character, and moves its saved place into the densest forest of its island.
void Prepare(const Road::Castaway& castaway = {}) {
    Player player(Options());
    Road::ReachIsland(player, castaway);
    Road::QuitFromMenu(player);
    player.Quit();

    std::optional<Vector2> forest;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Variable(FolderVariable))) {
        if (file.path().extension() != Offline::WorldContext::Extension) continue;
        const auto world = Offline::WorldContext::Load(file.path());
        if (!world || !world->TerrainId) throw std::runtime_error("the island was not saved");
        forest = (DensestForest(Offline::TerrainLoader::Load(*world->TerrainId)).ToVector2() + 0.5f) * TileSize;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(Variable(FolderVariable))) {
        if (file.path().extension() != Offline::PlayerContext::Extension) continue;
        auto context = Offline::PlayerContext::Load(file.path());
        if (!context || !forest) throw std::runtime_error("the character was not saved");
        context->AppearPlayer.Move.Movements = {{.Path = {{.Position = {forest->x, forest->y}}}}};
        if (const auto failed = context->Save())
            throw std::runtime_error("the character could not be saved: " + failed.message());
    }
}

/// What a player who builds for long puts up around their landing place: fences, fields, furniture, boards, wells
/// and little houses that one walks into, on every tile, up to the local server's limit; and among them, as a
/// player shows off a wardrobe, a mannequin every hundred structures.
constexpr const char* House = "6001 tile:plank pillar:wood wall:wood roof:leaf";
constexpr const char* BuiltKinds[] = {"6010", "6041", "6042", "6020", "6043", "6050",
                                      "6033", "6041", House,  "6040", "6032"};
constexpr const char* Mannequin = "6052";
constexpr int StructuresPerMannequin = 100;
constexpr int StructuresPerMannequinOnShow = 11;

/// The house about the player's landing tile, three tiles a side. The player lands on its back row and a walk's leg
/// goes up the screen (along both axes) a little under two tiles, so that each leg takes them out through the doorway
/// in the back of its corner tile and back in at the same place (the doorway's wall slot is counted round the outline
/// from the front's first).
constexpr int HouseSide = 3;
constexpr Point2 HouseCornerFromLanding{-1, -2};
constexpr int HouseDoorwaySlot = 2 * HouseSide;

/// In a house, where a leg up the screen leads straight through its doorway: a leg up the screen runs along both
/// axes, and from the middle of a tile it would meet the wall where two wall slots join.
void StandBeforeDoorway() {
    const Artifact* house = HouseRoute::HouseAt(PlayerBehavior::LocalPlayer()->CurrentPosition());
    if (!house) return;
    const Vector2 doorway = house->WorldTile.ToVector2() + Vector2(HouseSide - 0.5f, HouseSide);
    const Vector2 start = doorway - Vector2(0.5f);
    PlayerController::Instance()->Teleport(Terrain::Util::TilePositionToClientPosition(start),
                                           PlayerController::TeleportType::Unknown, true);
    Application::RunFrame(0.1);
}

/// `houseAtLanding` puts that house about the player's own tile.
void BuildUp(int structuresPerMannequin = StructuresPerMannequin, bool houseAtLanding = false) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Variable(FolderVariable))) {
        if (file.path().extension() != Offline::WorldContext::Extension) continue;
        auto world = Offline::WorldContext::Load(file.path());
        if (!world || !world->TerrainId) throw std::runtime_error("the island was not saved");
        const auto terrain = Offline::TerrainLoader::Load(*world->TerrainId);
        const Point2 middle = DensestForest(terrain);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Offline::Limits::Structures))));
        for (int index = 0; world->Artifacts.size() < Offline::Limits::Structures; ++index) {
            const Point2 tile = middle + Point2(index % side - side / 2, index / side - side / 2);
            // The player lands in a house and walks out of it and back, as one who has built goes in and out of
            // home: the walk then holds what both the open air and the indoors need, the same way every run.
            const Point2 fromCorner = tile - middle - HouseCornerFromLanding;
            const bool underHouse = houseAtLanding && std::min(fromCorner.x, fromCorner.y) >= 0 &&
                                    std::max(fromCorner.x, fromCorner.y) < HouseSide;
            if (underHouse && fromCorner != Point2(0, 0)) continue;
            // What stands stops the walk: the ground that the legs cross outside the doorway stays open.
            const bool onTheWayOut = houseAtLanding && fromCorner.x >= HouseSide - 1 && fromCorner.x <= HouseSide &&
                                     fromCorner.y >= HouseSide && fromCorner.y <= HouseSide + 1;
            if (onTheWayOut) continue;
            const char* kind = underHouse                            ? House
                               : index % structuresPerMannequin == 0 ? Mannequin
                                                                     : BuiltKinds[index % std::size(BuiltKinds)];
            const int size = underHouse ? HouseSide : 1;
            const std::string words =
                Concat("prop ", kind, " position:", tile.x, ",", tile.y, " size:", size, ",", size);
            const auto split = Words(words, " ");
            try {
                auto made = Offline::Cheats::MakeAppearArtifact(split, {terrain.Width, terrain.Height});
                const std::string id = made ? made->Artifact.EntityId : "";
                if (made) world->Artifacts[id] = std::move(made->Artifact);
                // The doorway that a house with walls starts with, where the walk's legs lead through the wall.
                if (made && underHouse && made->AddOns && !made->AddOns->_AddOns.empty()) {
                    auto doorway = made->AddOns->_AddOns.begin()->second;
                    Offline::ArtifactManager(*world).PlaceAddOns(id, {{{HouseDoorwaySlot, std::move(doorway)}}});
                }
            } catch (const std::invalid_argument&) {
                // Off the island.
            }
            if (index > 4 * side * side) throw std::runtime_error("the island has no room for the structures");
        }
        if (const auto failed = world->Save())
            throw std::runtime_error("the built island could not be saved: " + failed.message());
    }
}

/// Entries of the main menu that the screens' pass leaves: those that take the player off the island or out of the
/// game, and the visit's prompt for an address, which is no screen.
constexpr MenuType LeftEntries[] = {MenuType::MoveToTitle, MenuType::PlayerSelection, MenuType::OfficialCommunity,
                                    MenuType::Connect};

/// Opens each screen of the main menu once, as a player looks round the game, and backs out of it with Escape: the
/// island's memory is measured with every screen built and shown once.
void OpenEachScreen(Player& player) {
    constexpr double ShownSeconds = 0.5;
    constexpr int MostPresses = 4;
    player.Step("opening each screen of the menu");
    player.Click("MenuButton");
    player.Wait(0.3);
    std::vector<std::string> entries;
    for (const MenuWidget* widget : Scene::FindAll<MenuWidget>()) {
        if (!widget->GetNode()->IsActive() || std::ranges::count(LeftEntries, widget->Menu()) > 0) continue;
        const std::string name(EnumName(widget->Menu()));
        if (std::ranges::find(entries, name) == entries.end()) entries.push_back(name);
    }
    Road::CloseMenu(player);
    const auto onIsland = [&player] { return !UIBase::HasOpenedUI() && player.Find("MenuButton"); };
    for (const std::string& entry : entries) {
        player.Step(Concat("opening ", entry));
        Road::ChooseFromMenu(player, entry);
        player.Wait(ShownSeconds);
        for (int press = 0; press < MostPresses && !onIsland(); ++press) {
            player.Press(KeyCode::Escape);
            player.Wait(0.3);
        }
        Road::CloseMenu(player);
    }
    player.Expect(!entries.empty(), "the menu to offer screens");
    player.WaitUntil("the island with no screen open", onIsland);
}

/// Where a frame's drawing goes, for whoever has to make it cheaper: each camera by shader and each screen pass, in
/// processor time of all threads a frame, while `play` runs frames.
void ReportPasses(const std::string& prefix, const std::function<void()>& play) {
    PassTimer::SetEnabled(true);
    const int first = Time::FrameCount();
    play();
    const double frames = std::max(Time::FrameCount() - first, 1);
    for (const auto& [label, spent] : PassTimer::Take())
        Report(Concat(prefix, std::regex_replace(label, std::regex("[^A-Za-z0-9]+"), "_"), "_processor_ms"),
               spent.Processor / frames);
    PassTimer::SetEnabled(false);
}

/// Where the main thread's wall time goes while `seconds` of frames run as they would: under each camera by shader,
/// each screen pass and the wait for the previous frame, the thread's own work and the time it waited there (for the
/// driver's threads, or for a processor on a busy machine), a frame; and the same outside them all.
void ReportWaits(const std::string& prefix, double seconds) {
    PassTimer::SetEnabled(true, false);
    const Frames walked = Walk(seconds);
    const double frames = std::max(walked.Count, 1);
    double labelledWall = 0, labelledThread = 0;
    for (const auto& [label, spent] : PassTimer::Take()) {
        const std::string name = std::regex_replace(label, std::regex("[^A-Za-z0-9]+"), "_");
        Report(Concat(prefix, "waited_", name, "_ms"), (spent.Wall - spent.DrawingThread) / frames);
        Report(Concat(prefix, "worked_", name, "_ms"), spent.DrawingThread / frames);
        labelledWall += spent.Wall / frames;
        labelledThread += spent.DrawingThread / frames;
    }
    PassTimer::SetEnabled(false);
    const double wall = walked.Seconds * 1e3 / frames;
    Report(prefix + "waited_elsewhere_ms", wall - labelledWall - (walked.MainThreadMilliseconds - labelledThread));
    Report(prefix + "worked_elsewhere_ms", walked.MainThreadMilliseconds - labelledThread);
    Report(prefix + "waited_frame_ms", wall - walked.MainThreadMilliseconds);
}

/// Visitors stand in rings around the player, each a copy of the player's own look.
void Crowd(Online::OnlineWorld& world, int count) {
    constexpr float RingStep = 260;
    constexpr int PerRing = 10;
    const auto* me = std::ranges::find_if(world.Script().Entering, [](const auto& record) {
                         return record.template As<Messages::AppearPlayer>() != nullptr;
                     })->As<Messages::AppearPlayer>();
    const auto& centre = me->Move.Movements.at(0).Path.at(0).Position;
    for (int index = 0; index < count; ++index) {
        Messages::AppearPlayer visitor = *me;
        visitor.EntityId = visitor.Display.EntityId = visitor.Move.EntityId = visitor.Survival.EntityId =
            Concat("visitor-", index);
        visitor.Name = Concat("Visitor ", index + 1);
        const float angle = glm::two_pi<float>() * static_cast<float>(index % PerRing) / PerRing;
        const float radius = RingStep * static_cast<float>(1 + index / PerRing);
        visitor.Move.Movements[0].Path[0].Position = {centre.x + radius * std::cos(angle),
                                                      centre.y + radius * std::sin(angle)};
        world.Push(visitor);
    }
}

template <class Screen>
Node* OverlayNode() {
    auto* screen = UIManager::FindScript<Screen>();
    return screen ? screen->GetNode() : nullptr;
}

/// The overlays' draw calls as they stand.
std::vector<UIDrawCall*> OverlayDrawCalls() {
    std::vector<UIDrawCall*> drawCalls;
    for (Node* overlay : {OverlayNode<InteractionHelperGroupBase>(), OverlayNode<PlayerFloatingGroup>(),
                          OverlayNode<ProgressGaugeGroup>()}) {
        if (!overlay) continue;
        for (UIPanel* panel : overlay->GetAllInChildren<UIPanel>())
            for (const auto& drawCall : panel->DrawCalls()) drawCalls.push_back(drawCall.get());
    }
    return drawCalls;
}

/// The main thread's time a frame inside the device's draws of the overlays, walking for that many seconds. Each
/// frame's draws are summed over the draw calls that the overlays held for it.
double OverlayDrawingMainThreadMilliseconds(double seconds) {
    double spent = 0;
    PassTimer::SetTimingDraws(true);
    const int first = Time::FrameCount();
    const auto takeLastFrames = [&] {
        const std::map<const Mesh*, double> times = PassTimer::TakeDrawTimes();
        for (const UIDrawCall* drawCall : OverlayDrawCalls())
            if (const auto found = times.find(drawCall->GetMesh().get()); found != times.end()) spent += found->second;
    };
    Walk(seconds, [&](double) { takeLastFrames(); });
    takeLastFrames();
    PassTimer::SetTimingDraws(false);
    return spent / std::max(Time::FrameCount() - first, 1);
}

/// What the overlays hand the driver a frame: widgets drawn, draw calls and vertices, for whoever has to make them
/// cheaper.
void ReportOverlayGeometry(const std::string& prefix) {
    double widgets = 0, drawCalls = 0, vertices = 0;
    for (const UIDrawCall* drawCall : OverlayDrawCalls()) {
        widgets += drawCall->WidgetCount();
        vertices += drawCall->GetMesh()->VertexCount();
        ++drawCalls;
    }
    Report(prefix + "widgets", widgets);
    Report(prefix + "draw_calls", drawCalls);
    Report(prefix + "vertices", vertices);
}

/// A structure of the built-up island's kinds on that tile, standing complete.
Messages::AppearArtifact Structure(int index, Point2 tile) {
    constexpr std::array<std::pair<uint16_t, const char*>, 3> Kinds{
        {{6010, "fence_wood"}, {6041, "table_wood"}, {6020, "field_small"}}};
    const auto& [type, part] = Kinds[index % Kinds.size()];
    const std::string id = Concat("busy-structure-", index);
    Messages::AppearArtifact record{.EntityId = id, .EntityType = type, .IsAlive = true, .Tile = tile};
    record.Display.EntityId = record.States.EntityId = id;
    record.Display.Parts = {{"common", part}};
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    return record;
}

/// Animals standing about the player, in two rings outside the visitors' first.
void Herd(Online::OnlineWorld& world, int count) {
    const PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
    const Vector3 centre = Terrain::Util::ClientPositionToWorldPosition(me.CurrentPosition());
    for (int index = 0; index < count; ++index) {
        const std::string id = Concat("busy-animal-", index);
        const float angle = glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(count);
        const float radius = 400.0f + 200.0f * static_cast<float>(index % 2);
        Messages::AppearAnimal animal{.EntityId = id,
                                      .EntityType = 2001,
                                      .IsAlive = true,
                                      .Display = {.EntityId = id, .BaseScale = 1},
                                      .Level = 4};
        animal.Move.EntityId = id;
        animal.Move.Movements.push_back({.Path = {{.Position = WorldPosition{centre.x + radius * std::cos(angle),
                                                                             centre.z + radius * std::sin(angle)}}}});
        animal.Survival = {.EntityId = id, .Life = Gauge::Constant(120, 0, 120)};
        world.Push(animal);
    }
}

/// What the figures cost of a frame, for whoever has to make them cheaper: the full shadows against blobs, then the
/// visitors and the animals against none, each in turns with the same walk; and what keeping the interface as a
/// picture saves over drawing it afresh each frame, with the names over the visitors moving across it.
void ReportFigures(const std::string& prefix) {
    const auto inTurns = [&](const std::string& name, const std::function<void(bool)>& change) {
        const auto [with, without] = InTurns(change);
        Report(prefix + name + "_frame_cpu_ms", with.ProcessorMilliseconds - without.ProcessorMilliseconds);
        Report(prefix + name + "_main_thread_ms", with.MainThreadMilliseconds - without.MainThreadMilliseconds);
    };
    const ShadowOption chosen = PlaneShadowManager::Option();
    inTurns("figure_shadows",
            [](bool full) { PlaneShadowManager::ChangeOption(full ? ShadowOption::Normal : ShadowOption::Simple); });
    inTurns("visitors", [](bool shown) {
        for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
            if (player != PlayerBehavior::LocalPlayer()) player->GetNode()->SetActive(shown);
    });
    inTurns("animals", [](bool shown) {
        for (const auto& [id, animal] : AnimalManager::Instance()->Animals())
            if (animal) animal->GetNode()->SetActive(shown);
    });
    // The interface kept as a picture, against drawn afresh each frame.
    std::vector<Camera*> layered;
    for (Camera* camera : Camera::All())
        if (camera->Layered) layered.push_back(camera);
    inTurns("interface_kept", [&](bool kept) {
        for (Camera* camera : layered) camera->Layered = kept;
    });
    PlaneShadowManager::ChangeOption(chosen);
}

void PlayBusy() {
    constexpr int Visitors = 30;
    constexpr int Animals = 20;
    constexpr int StructuresAcross = 10;
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Player player(OnlineOptions(), Variable(ShotsVariable));
    Road::ReachOnlineIsland(player, world);
    HoldNoon();
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // Side by side on the tiles about the player, all in view, but for the column the player walks up and down.
    constexpr int Half = StructuresAcross / 2;
    for (int index = 0; index < StructuresAcross * StructuresAcross; ++index) {
        const int column = index % StructuresAcross - Half;
        world.Push(Structure(index, here + Point2(column < 0 ? column : column + 1, index / StructuresAcross - Half)));
    }
    Crowd(world, Visitors);
    Herd(world, Animals);
    player.WaitUntil("the visitors, animals and structures", [] {
        return PlayerManager::Instance()->GetPlayers().size() >= Visitors &&
               AnimalManager::Instance()->Animals().size() >= Animals &&
               ArtifactManager::Instance()->GetArtifacts().size() >= StructuresAcross * StructuresAcross;
    });
    if (auto* chat = UIManager::FindScript<ChattingGroup>()) chat->Open();
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(true);
    Walk(SecondsOnIsland);
    const Frames drawn = Walk(MeasuredSeconds);
    Report("busy_island_fps", drawn.Count / drawn.Seconds);
    Report("busy_drawn_main_thread_ms", drawn.MainThreadMilliseconds);
    Report("busy_frame_cpu_ms", drawn.ProcessorMilliseconds);
    Report("busy_draws", drawn.Draws);
    Report("busy_page_faults", drawn.PageFaults);
    Report("busy_interface_kept_ratio", drawn.InterfaceKept);
    Report("busy_interface_direct_ratio", drawn.InterfaceDirect);
    player.Look("busy");
    ReportWaits("busy_", MeasuredSeconds);
    ReportPasses("busy_", [] { Walk(MeasuredSeconds / 5); });
    ReportFigures("busy_");
    Graphics::SetEnabled(false);
    Report("busy_main_thread_ms", Walk(MeasuredSeconds).MainThreadMilliseconds);
    Graphics::SetEnabled(true);
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
}

/// The landing fixture with the player standing in the densest forest of its island, where the magnifier has the
/// most to name.
Online::Fixture LandingInDensestForest() {
    Online::Fixture fixture = Online::Fixture::Named("landing");
    const Vector2 forest = (DensestForest(Offline::TerrainLoader::Load(fixture.Terrain)).ToVector2() + 0.5f) * TileSize;
    for (Messages::AnyRecord& record : fixture.Entering) {
        const auto* given = record.As<Messages::AppearPlayer>();
        if (!given) continue;
        Messages::AppearPlayer appear = *given;
        appear.Move.Movements = {{.Path = {{.Position = {forest.x, forest.y}}}}};
        record = {Messages::AppearPlayer::CompiledType(), std::make_shared<const Messages::AppearPlayer>(appear)};
    }
    return fixture;
}

void PlayOnline() {
    constexpr int Visitors = 30;
    Online::OnlineWorld world(LandingInDensestForest());
    world.ServeDuringFrames();
    Player player(OnlineOptions(), Variable(ShotsVariable));
    Road::ReachOnlineIsland(player, world);
    HoldNoon();
    Crowd(world, Visitors);
    player.WaitUntil("the visitors", [] { return PlayerManager::Instance()->GetPlayers().size() >= Visitors; });
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(true);
    Walk(SecondsOnIsland);
    const Frames drawn = Walk(MeasuredSeconds);
    Report("online_crowd_fps", drawn.Count / drawn.Seconds);
    Report("online_crowd_drawn_main_thread_ms", drawn.MainThreadMilliseconds);
    Graphics::SetEnabled(false);
    Report("online_crowd_main_thread_ms", Walk(MeasuredSeconds).MainThreadMilliseconds);
    // The magnifier's labels, the visitors' plates and the gauges over them: walks with them and without, undrawn and
    // drawn, taken in turns so that both see the same crowd from the same places.
    if (auto* helpers = UIManager::FindScript<InteractionHelperGroupBase>(); helpers && !helpers->HelperList().IsShow)
        helpers->ToggleHelperListVisible();
    Walk(SettleSeconds);
    const auto showOverlays = [](bool shown) {
        for (Node* overlay : {OverlayNode<InteractionHelperGroupBase>(), OverlayNode<PlayerFloatingGroup>(),
                              OverlayNode<ProgressGaugeGroup>()})
            if (overlay) overlay->SetActive(shown);
    };
    Graphics::SetEnabled(false);
    // A small difference between two large figures: twice the usual turns, for a steadier one.
    const auto [undrawn, undrawnBare] = InTurns(showOverlays, 2 * MeasuredSeconds);
    Report("online_crowd_overlays_main_thread_ms", undrawn.MainThreadMilliseconds - undrawnBare.MainThreadMilliseconds);
    Graphics::SetEnabled(true);
    const auto [overlaid, bare] = InTurns(showOverlays, 2 * MeasuredSeconds);
    Report("online_crowd_overlays_drawn_main_thread_ms", overlaid.MainThreadMilliseconds - bare.MainThreadMilliseconds);
    Report("online_crowd_overlays_frame_cpu_ms", overlaid.ProcessorMilliseconds - bare.ProcessorMilliseconds);
    Report("online_crowd_overlays_draws", overlaid.Draws - bare.Draws);
    // What the overlays take of the main thread themselves, apart from how the rasteriser's threads crowd it on a busy
    // machine: their updates, from the undrawn walks, and the device's work inside their draws, timed draw by draw.
    showOverlays(true);
    const double drawing = OverlayDrawingMainThreadMilliseconds(MeasuredSeconds);
    Report("online_crowd_overlays_drawing_main_thread_ms", drawing);
    Report("online_crowd_overlays_own_main_thread_ms",
           drawing + undrawn.MainThreadMilliseconds - undrawnBare.MainThreadMilliseconds);
    Walk(0.1, {}, false);
    player.Look("online_crowd");
    ReportOverlayGeometry("online_crowd_overlays_");
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
}

/// The main thread's time a frame while the fight's overlays run: six warnings of radius 2,000, an inspector over each
/// of twenty enemies, and thirty of the player's hits a second, each with its card.
void PlayFight() {
    constexpr int Enemies = 20;
    constexpr int Warnings = 6;
    constexpr double HitsPerSecond = 30;
    Online::OnlineWorld world(Online::Fixture::Named("combat_crowd"));
    world.ServeDuringFrames();
    Player player(OnlineOptions());
    Road::ReachOnlineIsland(player, world);
    HoldNoon();
    Crowd(world, Enemies);
    player.WaitUntil(
        "the enemies", [] { return CombatSystem::Instance()->DamageableEntities().GetEnemies().size() >= Enemies; },
        20);
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(false);
    Walk(SecondsOnIsland / 2);
    Report("fight_baseline_main_thread_ms", Walk(MeasuredSeconds).MainThreadMilliseconds);

    UIManager::FindScript<CombatGroup>()->SetBattleView(CombatGroup::BattleViewMode::Battle);
    CombatSystem::AttackAlertEnabled = true;
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    for (int index = 0; index < Warnings; ++index) {
        const double now = Times::ServerNow();
        world.Push(Messages::AttackAlerted{.EntityId = "visitor-0",
                                           .EventAt = now,
                                           .AttackTime = now + 600,
                                           .DamageType = Shared::Battle::DamageType::CircularArea,
                                           .Radius = 2000,
                                           .Center = WorldPosition{here.x + 100.0f * index, here.z}});
    }
    int hits = 0;
    const auto hit = [&](double elapsed) {
        for (; hits < elapsed * HitsPerSecond; ++hits)
            world.Push(Messages::Damaged{.VictimId = Concat("visitor-", hits % Enemies),
                                         .AttackerId = "online-robin",
                                         .Damage = {.Value = 12},
                                         .EventAt = Times::ServerNow()});
    };
    Walk(SecondsOnIsland / 2, hit);
    hits = 0;
    Report("fight_main_thread_ms", Walk(MeasuredSeconds, hit).MainThreadMilliseconds);
    Report("fight_hits", hits);
    Graphics::SetEnabled(true);
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
}

/// Three thousand notes, each an On and an Off entry: as many as a sheet may hold.
void PlayMusicPreview() {
    constexpr int Notes = Logic::Music::Limits::LimitNoteCount / 2;
    Player player(Options());
    Road::ReachIsland(player);
    Road::ChooseFromMenu(player, "MusicOnMenu");
    player.WaitFor("MusicEditorGroup/Content/List/Head/Import");
    player.Wait(0.5);
    std::string mml = "MML@t120l32";
    for (int note = 0; note < Notes; ++note) mml += "cdefgab"[note % 7];
    Input::SetClipboard(mml + ";");
    player.Click("MusicEditorGroup/Content/List/Head/Import");
    player.Click("MessageBox/" + Player::Label("링크로 불러오기"));
    player.WaitFor("MusicEditorGroup/Content/Editor/Keyboard");
    const auto& editor = player.WaitFor("MusicEditorGroup").Get<MusicEditorGroup>()->Editor();
    player.Expect(editor.CurrentMusic()->Notes.size() == Logic::Music::Limits::LimitNoteCount, "a full sheet");
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(false);
    Walk(2, {}, false);
    const double still = Walk(MeasuredSeconds, {}, false).MainThreadMilliseconds;
    Graphics::SetEnabled(true);
    player.Click("MusicEditorGroup/Content/Editor/Head/Preview");
    player.WaitUntil("the preview", [&] { return editor.IsPlaying(); });
    Graphics::SetEnabled(false);
    const double previewing = Walk(MeasuredSeconds, {}, false).MainThreadMilliseconds;
    Graphics::SetEnabled(true);
    player.Expect(editor.IsPlaying(), "the preview to go on");
    Report("music_preview_main_thread_ms", previewing - still);
    Report("music_still_main_thread_ms", still);
    player.Expect(player.Errors.empty(), "no error to be logged");
    player.Press(KeyCode::Escape); // to the list
    player.Press(KeyCode::Escape); // and out of the screen
    Road::QuitFromMenu(player);
}

/// From the title's confirmation on a fresh data folder to the prologue's first frame; then the train in the rain.
void PlayPrologue(bool measureTrain) {
    Player player(Options());
    Road::AwaitTitle(player);
    const int64_t confirmed = Nanoseconds(CLOCK_MONOTONIC);
    player.Click("Start");
    player.WaitUntil("the prologue", [] { return Scene::Find<PrologueManager>() != nullptr; }, 30);
    Report("title_to_prologue_s", (Nanoseconds(CLOCK_MONOTONIC) - confirmed) / 1e9);
    if (!measureTrain) return;

    player.WaitUntilGone("PrologueCurtain");
    // Once the conductor speaks, the guide has its file.
    player.WaitFor("Main/Talk/Box/Text");
    PrologueManager::Instance()->DoPhase2(true);
    for (TriggerDialog* talk : Scene::FindAll<TriggerDialog>()) talk->BeginEvent();
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(true);
    const Frames drawn = Walk(MeasuredSeconds, {}, false);
    Report("prologue_rain_fps", drawn.Count / drawn.Seconds);
    Report("prologue_rain_drawn_main_thread_ms", drawn.MainThreadMilliseconds);
    Graphics::SetEnabled(false);
    Report("prologue_rain_main_thread_ms", Walk(MeasuredSeconds, {}, false).MainThreadMilliseconds);
    Graphics::SetEnabled(true);
    player.Expect(PrologueTrainManager::Instance()->IsRaining(), "the rain");
}

/// Seconds of the title that pass before it is measured, for its film to have faded in and its music to have begun.
constexpr double TitleSettleSeconds = 3;
constexpr int TitlePassFrames = 30;

void PlayTitle() {
    Player player(Options());
    player.WaitUntil("the title", [] {
        const auto* title = Scene::Find<TitleMenuGroup>();
        return title && title->CurState() == LoginState::SelectCluster;
    });
    Application::Run(TitleSettleSeconds);
    const int64_t start = Nanoseconds(CLOCK_MONOTONIC), processorStart = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    const int64_t threadStart = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    const int framesStart = Time::FrameCount();
    Application::Run(MeasuredSeconds);
    const auto elapsed = static_cast<double>(Nanoseconds(CLOCK_MONOTONIC) - start);
    Report("title_cpu_cores", static_cast<double>(Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart) / elapsed);
    // How often it draws, and the share of this thread, which prepares each frame for the rasteriser's.
    Report("title_fps", (Time::FrameCount() - framesStart) / elapsed * 1e9);
    Report("title_main_thread_cores",
           static_cast<double>(Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart) / elapsed);
    // Where a frame's drawing goes, for whoever has to make it cheaper.
    PassTimer::SetEnabled(true);
    for (int frame = 0; frame < TitlePassFrames; ++frame) Application::RunFrame(1.0 / 60);
    for (const auto& [label, spent] : PassTimer::Take())
        Report(Concat("title_", std::regex_replace(label, std::regex("[^A-Za-z0-9]+"), "_"), "_processor_ms"),
               spent.Processor / TitlePassFrames);
    PassTimer::SetEnabled(false);
    player.Expect(player.Errors.empty(), "no error to be logged");
}

/// A new character is offered this saved world beside the creative island, as a player who has one is.
void MakeSavedWorld() {
    Offline::WorldContext world;
    world.PlayerSlot = 0;
    world.TerrainId = "pe10gr_1";
    const auto file = std::filesystem::path(Variable(FolderVariable)) / "offline" / "home" /
                      Concat("0", Offline::WorldContext::Extension);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << Json::Write(world);
}

/// The guide's systems, which GuideParts lists first.
std::size_t GuideSystemCount() {
    using namespace Logic::PlayGuide;
    return Scene::FindAll<PlayGuideSystem>().size() + Scene::FindAll<ToDoListSystem>().size();
}

/// The guide's systems and screens: a frame runs their per-frame work only while they are enabled.
std::vector<Component*> GuideParts() {
    using namespace Logic::PlayGuide;
    std::vector<Component*> parts;
    const auto add = [&parts](auto found) { parts.insert(parts.end(), found.begin(), found.end()); };
    add(Scene::FindAll<PlayGuideSystem>());
    add(Scene::FindAll<ToDoListSystem>());
    add(Scene::FindAll<ToDoListGroupBase>());
    add(Scene::FindAll<NavigateGroup>());
    add(Scene::FindAll<PointTargetController>());
    add(Scene::FindAll<TargetFloatingNode>());
    add(Scene::FindAll<PlayGuideHelperGroupBase>());
    add(Scene::FindAll<DialogueGroupBase>());
    return parts;
}

/// Walking on the built island with the guide begun and the cards of all its events listed, so that every to-do
/// that polls does so each frame. Frames with the guide's parts on and off alternate every two seconds, so that the
/// machine's load falls on both alike; the difference is the guide's share of the main thread.
void PlayGuided() {
    using namespace Logic::PlayGuide;
    constexpr int Rounds = 20;
    // A leg up the screen and one back, so that the player stays among the structures.
    constexpr double RoundSeconds = 2 * LegSeconds;
    Player player(Options());
    Arrive(player);
    Road::StepAshore(player);
    player.WaitUntil("the guide to begin", [] { return PlayGuideSystem::Instance()->IsGuideBegin; });
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    for (const std::string name : {"offline_welcome", "offline_bag", "offline_shore", "offline_day", "offline_rest",
                                   "offline_visit", "offline_music", "offline_story", "offline_touch", "offline_greet"})
        if (const auto event = guide.FindEvent(name); event && event->ToDoCollection)
            ToDoListSystem::Instance()->Add(event->ToDoCollection, true);
    const int listed = ToDoListSystem::Instance()->CollectionCount();
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(true);
    Walk(SecondsOnIsland);
    player.Expect(ToDoListSystem::Instance()->CollectionCount() > 1,
                  Concat("the guide's cards in the column: ", listed, " listed, ",
                         ToDoListSystem::Instance()->CollectionCount(), " after walking, event ",
                         guide.GetCurrentEvent()->Name));
    // The game knows the structures of the ground loaded around the player, a part of all that stand.
    const std::size_t known = ArtifactManager::Instance()->GetArtifacts().size();
    player.Expect(known >= 500, Concat("the built island around the player, not ", known, " structures"));
    Report("guided_structures_known", static_cast<double>(known));
    Graphics::SetEnabled(false);
    const std::vector<Component*> parts = GuideParts();
    // The guide's two systems alone, and its screens alone, tell where a difference comes from.
    const std::vector<Component*> systems(parts.begin(), parts.begin() + GuideSystemCount());
    const std::vector<Component*> screens(parts.begin() + GuideSystemCount(), parts.end());
    // Off, a system stops its work and a screen is taken away: a screen that only stopped would stand in full view,
    // where its own work would have faded it out while the player walks.
    const auto turn = [&systems](Component* part, bool on) {
        if (std::ranges::find(systems, part) != systems.end())
            part->SetEnabled(on);
        else
            part->GetNode()->SetActive(on);
    };
    // While K speaks the keys read his lines and the player stands; a player who walks has hurried them, so the
    // walks hurry them too, and count how far the player went with the guide on and off.
    double walkedOn = 0, walkedOff = 0;
    const auto share = [&turn, &walkedOn, &walkedOff](const std::vector<Component*>& toggled, int rounds) {
        Frames on, off;
        for (int round = 0; round < rounds; ++round) {
            // Every other round begins with the parts off, so that neither state always follows the other.
            for (const bool enabled : {round % 2 == 0, round % 2 != 0}) {
                for (Component* part : toggled) turn(part, enabled);
                Vector3 last = PlayerBehavior::LocalPlayer()->GetNode()->Position();
                bool pressing = false;
                const Frames walked = Walk(RoundSeconds, [&](double) {
                    if (DialogueGroup_PC::IsShow || pressing) Input::Inject::Key(KeyCode::Space, pressing = !pressing);
                    const Vector3 now = PlayerBehavior::LocalPlayer()->GetNode()->Position();
                    (enabled ? walkedOn : walkedOff) += glm::distance(now, last);
                    last = now;
                });
                Frames& sum = enabled ? on : off;
                sum.MainThreadMilliseconds += walked.MainThreadMilliseconds * walked.Count;
                sum.Count += walked.Count;
            }
        }
        for (Component* part : toggled) turn(part, true);
        return std::pair(on.MainThreadMilliseconds / on.Count, off.MainThreadMilliseconds / off.Count);
    };
    const auto [withGuide, without] = share(parts, Rounds);
    Report("guided_main_thread_ms", withGuide);
    Report("unguided_main_thread_ms", without);
    Report("guide_frame_ms", withGuide - without);
    const auto [withSystems, withoutSystems] = share(systems, Rounds / 2);
    Report("guide_systems_frame_ms", withSystems - withoutSystems);
    const auto [withScreens, withoutScreens] = share(screens, Rounds / 2);
    Report("guide_screens_frame_ms", withScreens - withoutScreens);
    Graphics::SetEnabled(true);
    Report("guide_parts", static_cast<double>(parts.size()));
    Report("guided_walked_ratio", walkedOn / std::max(walkedOff, 1.0));
    player.Expect(walkedOn > 0.8 * walkedOff,
                  Concat("the player to walk as far with the guide as without, not ", walkedOn, " and ", walkedOff));
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
}

void Play(const std::string& role) {
    if (PlayCreative(role)) return;
    if (role == "title") return PlayTitle();
    if (role == "prologue" || role == "prologue_start") return PlayPrologue(role == "prologue");
    if (role == "prepare") return Prepare();
    if (role == "music") return PlayMusicPreview();
    if (role == "prepare_built" || role == "prepare_mannequins") {
        Prepare();
        return BuildUp(role == "prepare_built" ? StructuresPerMannequin : StructuresPerMannequinOnShow, true);
    }
    if (role == "prepare_guided") {
        MakeSavedWorld();
        Prepare(SavedWorldCastaway);
        return BuildUp();
    }
    if (role == "guided") return PlayGuided();
    if (role == "online") return PlayOnline();
    if (role == "busy") return PlayBusy();
    if (role == "fight") return PlayFight();
    // Loading the program's libraries and its own start, before the game is made.
    const double processStarted = SecondsSinceStart();
    Player player(Options(), Variable(ShotsVariable));
    const Milestones reached = Arrive(player);
    Report("start_to_island_s", SecondsSinceStart());
    if (role == "start") {
        Report("start_process_s", processStarted);
        Report("start_title_s", reached.Title);
        Report("start_clicked_s", reached.Clicked);
        Report("start_island_scene_s", reached.IslandScene);
        Report("start_land_s", reached.Land);
        // Work on this thread is what the start waits for; the rest is done beside it.
        Report("start_main_thread_cpu_s", Nanoseconds(CLOCK_THREAD_CPUTIME_ID) / 1e9);
    }
    if (role != "stay") return;

    const auto [pressFrame, revealFrame] = StepAshoreDrawn(player);
    Report("reveal_press_frame_ms", pressFrame);
    Report("reveal_longest_frame_ms", revealFrame);
    HoldNoon();
    // The same sky every run: a cloud overhead, which the grading lays over the whole screen.
    IslandStage::HoldCloudOverhead();
    OpenEachScreen(player);
    StandBeforeDoorway();
    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(true);
    // The share of the walk's time with the player indoors: on the built island, the legs' part in the house; the
    // forest's walk is all outdoors.
    double indoorSeconds = 0, lastSeconds = 0;
    bool wasIndoor = false;
    Walk(SecondsOnIsland, [&](double seconds) {
        if (wasIndoor) indoorSeconds += seconds - lastSeconds;
        lastSeconds = seconds;
        const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
        wasIndoor = local && local->IsIndoor();
    });
    Report("indoor_ratio", indoorSeconds / std::max(lastSeconds, 1e-9));
    Report("peak_rss_mb", PeakResidentMegabytes());
    ReportTextures();
    // Each of the walks is a leg up and one down, over the same ground.
    const Frames drawn = MedianOf([] { return Walk(MeasuredSeconds / Samples); });
    Report("island_fps", drawn.Rate);
    Report("island_drawn_main_thread_ms", drawn.MainThreadMilliseconds);
    Report("frame_cpu_ms", drawn.ProcessorMilliseconds);
    Report("interface_kept_ratio", drawn.InterfaceKept);
    Report("interface_direct_ratio", drawn.InterfaceDirect);
    player.Look(role);
    ReportPasses("", [] { Walk(MeasuredSeconds / 5); });
    // Everything but the calls into the driver, which rasterises on this thread too.
    Graphics::SetEnabled(false);
    Report("main_thread_ms", Walk(MeasuredSeconds).MainThreadMilliseconds);
    Graphics::SetEnabled(true);
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
}

/// Only a process that the Island benchmark started has this benchmark, which plays the part that it was given.
[[maybe_unused]] const bool playing =
    !Variable(RoleVariable).empty() && benchmark::RegisterBenchmark("Play", [](benchmark::State& state) {
                                           for (auto _ : state) {
                                               try {
                                                   Play(Variable(RoleVariable));
                                               } catch (const std::exception& failure) {
                                                   std::cerr << "game_bench: " << failure.what() << std::endl;
                                                   std::_Exit(1);
                                               }
                                           }
                                       })->Iterations(1);

} // namespace
} // namespace Tarvish

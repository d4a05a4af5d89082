// The creative island at the host's own limits, as one who builds for long and has friends over plays it: 5,000
// structures put up through the build panel's own requests (houses of three storeys with their furniture, fenced
// fields with a gate and a board), 200 pets on the pasture, and visitors from the local network who walk about the
// host and chat. Against the same island with nothing built and nobody visiting: the start, the frames while walking
// across it, the host's own work for its visitors, one save, and the cores it keeps busy standing still; offscreen and
// in a window of a virtual display. The same at fewer structures and fewer visitors tells how each figure grows.
#include "GameChild.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/json/Json.h"
#include "engine/app/Application.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/HttpClient.h"
#include "engine/io/sockets/Tcp.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/PassTimer.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/FrameStream.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Movement.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/world/Terrain.h"
#include "offline/Limits.h"
#include "offline/net/GameServer.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Gateway.h"
#include "offline/server/Server.h"
#include "offline/world/TerrainLoader.h"
#include "support/client/CreativeTown.h"
#include "support/client/IslandStage.h"
#include "support/client/journey/Road.h"
#include "support/engine/VirtualDisplay.h"
#include "support/offline/LocalIsland.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "world/terrain/Util.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Tarvish {
namespace {

using namespace Testing;
using namespace GameChild;

constexpr int Structures = static_cast<int>(Offline::Limits::Structures);
constexpr int Pets = static_cast<int>(Offline::Limits::GrazedPets);
constexpr int Visitors = 16;
constexpr double StillSeconds = 7.5;
/// A frame's share of the requests that build the island, so that the host's own connection never fills.
constexpr int RequestsPerFrame = 40;
constexpr int GateType = 6011;
/// Of the way that running for as long with nothing in the way would cover, what the walk across must cover, steps
/// aside and all.
constexpr double WalkedShare = 0.8;

/// What a run is given: how much stands on the island, how many come to visit, and whether it draws into a window.
struct Scale {
    int Structures = 0;
    int Visitors = 0;
    bool Window = false;
    /// Whether the cores that standing still keeps busy are measured: they do not change with the visitors, who come
    /// only after it.
    bool Still = true;
};

std::string RoleOf(std::string_view part, const Scale& scale) {
    return Concat("creative_", part, ":", scale.Structures, ":", scale.Visitors, ":", scale.Window ? 1 : 0, ":",
                  scale.Still ? 1 : 0);
}

Scale ScaleOf(std::string_view role) {
    const auto words = Words(role, ":");
    const auto number = [&](size_t index) { return index < words.size() ? std::stoi(std::string(words[index])) : 0; };
    return {.Structures = number(1), .Visitors = number(2), .Window = number(3) != 0, .Still = number(4) != 0};
}

// The parent's side.

std::filesystem::path FreshFolder(std::string_view name) {
    const auto folder = std::filesystem::temp_directory_path() / Concat("game_bench_", getpid(), "_", name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// The island made and then started five times, for the median of its start; then played once, with the figures
/// named by `prefix`.
std::map<std::string, double> Measure(const Scale& scale, std::string_view name) {
    const auto folder = FreshFolder(name);
    RunChild(RoleOf("prepare", scale), folder);
    std::vector<double> starts;
    for (int run = 0; run < StartRuns; ++run) starts.push_back(RunChild(RoleOf("start", scale), folder).at("start_s"));
    std::ranges::sort(starts);
    auto figures = RunChild(RoleOf("stay", scale), folder);
    figures["start_to_island_s"] = starts[starts.size() / 2];
    std::filesystem::remove_all(folder);
    return figures;
}

void Put(benchmark::State& state, const std::string& prefix, const std::map<std::string, double>& figures) {
    for (const auto& [name, value] : figures) state.counters[prefix + name] = value;
}

/// The built island against the empty one, both offscreen or both in a window.
void CreativeIsland(benchmark::State& state, bool window) {
    for (auto _ : state) {
        try {
            std::optional<VirtualDisplay> display;
            if (window) display.emplace();
            const std::string prefix = window ? "creative_window_" : "creative_";
            const auto empty = Measure({.Window = window}, "empty");
            const auto built = Measure({.Structures = Structures, .Visitors = Visitors, .Window = window}, "built");
            Put(state, prefix + "empty_", empty);
            Put(state, prefix, built);
            state.counters[prefix + "frame_cpu_over_empty"] = built.at("frame_cpu_ms") / empty.at("frame_cpu_ms");
            state.counters[prefix + "peak_over_empty_mb"] = built.at("peak_rss_mb") - empty.at("peak_rss_mb");
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
}
BENCHMARK_CAPTURE(CreativeIsland, offscreen, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(CreativeIsland, window, true)->Iterations(1)->Unit(benchmark::kSecond);

/// The same at fewer structures, with all the visitors, and at fewer visitors, among all the structures: one island
/// made for those, whose start and stillness are the built island's, which the visitors have not yet reached.
void CreativeGrowth(benchmark::State& state) {
    for (auto _ : state) {
        try {
            for (const int structures : {500, 2000})
                Put(state, Concat("growth_structures_", structures, "_"),
                    Measure({.Structures = structures, .Visitors = Visitors}, "growth"));
            // Each stay begins from the island as it was made, where the last one ended its walk and saved.
            const auto made = FreshFolder("growth_made");
            RunChild(RoleOf("prepare", {.Structures = Structures}), made);
            for (const int visitors : {1, 4}) {
                const auto folder = FreshFolder("growth");
                std::filesystem::copy(made, folder, std::filesystem::copy_options::recursive);
                Put(state, Concat("growth_visitors_", visitors, "_"),
                    RunChild(RoleOf("stay", {.Structures = Structures, .Visitors = visitors, .Still = false}), folder));
                std::filesystem::remove_all(folder);
            }
            std::filesystem::remove_all(made);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
}
BENCHMARK(CreativeGrowth)->Iterations(1)->Unit(benchmark::kSecond);

// The child's side: the host.

/// Along the avenue, whose row of tiles runs up and to the left on the screen.
const Heading AlongAvenue{.Up = {KeyCode::W, KeyCode::A}, .Down = {KeyCode::S, KeyCode::D}};

std::vector<const ItemData*> Reins() {
    std::vector<const ItemData*> reins;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (item->PrototypeId.starts_with("reins_")) reins.push_back(item.get());
    return reins;
}

template <class Record>
Record SavedRecord(std::string_view extension) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Variable(FolderVariable))) {
        if (file.path().extension() != extension) continue;
        if (auto record = Record::Load(file.path())) return std::move(*record);
    }
    throw std::runtime_error("the island was not saved");
}

/// Makes the character on the creative island, and builds it up from the landing place by the build panel's requests;
/// then puts pets out to graze as the bag's menu does.
void Prepare(const Scale& scale) {
    Player player(Options());
    Road::ReachIsland(player);
    const Point2 landing = PlayerBehavior::LocalPlayer()->CurrentTile();
    // The island is saved as the host first lands on it.
    player.WaitUntil("the island saved", [] {
        return std::ranges::any_of(
            std::filesystem::recursive_directory_iterator(Variable(FolderVariable)),
            [](const auto& file) { return file.path().extension() == Offline::WorldContext::Extension; });
    });
    auto landed = SavedRecord<Offline::WorldContext>(Offline::WorldContext::Extension);
    const Offline::TerrainData island =
        Offline::TerrainLoader::Load(landed.TerrainId.value_or(Offline::TerrainLoader::FallbackTerrainId));
    // The host builds nothing where something grows, as its own build grid lets it not.
    const Offline::Garden garden(island, landed);
    const std::vector<Placed> town = Town(island, landing, scale.Structures, landed.Artifacts, &garden);
    player.Step(Concat("building ", town.size(), " structures"));
    for (size_t sent = 0; sent < town.size();) {
        for (int now = 0; now < RequestsPerFrame && sent < town.size(); ++now)
            Connections::Frontend().Send(Messages::Cheat{BuildCommand(town[sent++])});
        Application::RunFrame(1.0 / 60);
    }
    if (scale.Structures > 0) {
        player.Step("putting pets out to graze");
        const std::vector<std::string> kinds = {"reins_mossback", "reins_reedrunner", "reins_tuftling"};
        for (int kind = 0; kind < 3; ++kind) {
            const int count = Pets / 3 + (kind < Pets % 3 ? 1 : 0);
            Connections::Frontend().Send(Messages::Cheat{Concat("it ", kinds[kind], " 1 ", count)});
        }
        // They come once the host has put up every structure asked for before them.
        player.WaitUntil("the reins in the bag", [] { return static_cast<int>(Reins().size()) >= Pets; }, 300);
        for (const ItemData* rein : Reins())
            Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", rein->Id)});
        player.WaitUntil("the reins out of the bag", [] { return Reins().empty(); }, 300);
    }
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
    player.Quit();

    const auto world = SavedRecord<Offline::WorldContext>(Offline::WorldContext::Extension);
    if (static_cast<int>(world.Artifacts.size()) != scale.Structures ||
        static_cast<int>(world.GrazedPetList.size()) != (scale.Structures > 0 ? Pets : 0))
        throw std::runtime_error(Concat("the island holds ", world.Artifacts.size(), " structures and ",
                                        world.GrazedPetList.size(), " pets"));
}

void Start(const Scale& scale) {
    Player player(Options(!scale.Window));
    Arrive(player);
    Report("start_s", SecondsSinceStart());
}

/// Where the frames' drawing goes while `play` runs them, each camera by shader and each screen pass, in processor
/// time of all threads a frame, for whoever has to make it cheaper.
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

/// Processor time of all threads over wall time, while the game runs at its own pace with the player standing: the
/// medians of as many stretches.
void StandStill(const std::string& prefix) {
    std::vector<double> cores, mainThread, rates;
    const CameraPass::StillCounts stillStart = CameraPass::StillTotals();
    const int framesBefore = Time::FrameCount();
    for (int sample = 0; sample < Samples; ++sample) {
        const int64_t start = Nanoseconds(CLOCK_MONOTONIC), processorStart = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        const int64_t threadStart = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
        const int framesStart = Time::FrameCount();
        Application::Run(StillSeconds / Samples);
        const auto elapsed = static_cast<double>(Nanoseconds(CLOCK_MONOTONIC) - start);
        cores.push_back(static_cast<double>(Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart) / elapsed);
        mainThread.push_back(static_cast<double>(Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart) / elapsed);
        rates.push_back((Time::FrameCount() - framesStart) / elapsed * 1e9);
    }
    Report(prefix + "cpu_cores", Median(cores));
    Report(prefix + "main_thread_cores", Median(mainThread));
    Report(prefix + "fps", Median(rates));
    // Of the frames, those whose world was copied from its kept picture, mended where it changed, and those that drew
    // it whole or kept it anew.
    const CameraPass::StillCounts still = CameraPass::StillTotals();
    const double frames = std::max(Time::FrameCount() - framesBefore, 1);
    Report(prefix + "mended_ratio", (still.Mended - stillStart.Mended) / frames);
    Report(prefix + "kept_anew_ratio", (still.Kept - stillStart.Kept) / frames);
    ReportPasses(prefix, [] { Application::Run(1); });
}

/// Walks of `seconds` each, and the local server's share of the main thread a frame: the medians of as many walks.
std::pair<Frames, double> WalkServed(double seconds, double legSeconds = LegSeconds,
                                     const std::function<void(double)>& eachFrame = {}) {
    std::vector<double> served;
    const Frames walked = MedianOf([&] {
        const double before = Offline::Server::Spending().Processing;
        const Frames walk = Walk(seconds, eachFrame, true, legSeconds);
        served.push_back((Offline::Server::Spending().Processing - before) * 1e3 / walk.Count);
        return walk;
    });
    return {walked, Median(served)};
}

/// Along the avenue as a player goes who holds the keys and steers round what stands in the way (a rock with a log
/// beside it, the corner of a fence): once the player has come to a stop, a step aside, to the right first; a step
/// that stops too turns to the other side, for longer. Kept over the stretches of one walk across, which each begin
/// by holding the keys of the way again.
class Steering {
public:
    void operator()(double seconds) {
        const double now = Time::Now();
        const Vector3 at =
            Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
        const float speed = PlayerController::Instance()->GetCurrentMoveSpeed();
        if (seconds == 0) {
            _track.clear();
            if (_aside) Turn(WalkingHeading().Up, AsideKeys(*_aside));
        } else {
            _free += _speed * (now - _track.back().first);
        }
        _speed = speed;
        _track.emplace_back(now, at);
        while (_track.size() > 2 && now - _track[1].first >= StopSeconds) _track.pop_front();
        const double held = now - _track.front().first;
        const float expected = speed * static_cast<float>(held);
        const bool stopped = held >= StopSeconds && now - _since >= StopSeconds &&
                             glm::distance(at, _track.front().second) < StoppedShare * expected;
        if (_aside && stopped) {
            Aside(!*_aside, now, 2 * _asideSeconds);
        } else if (_aside && now >= _asideUntil) {
            Turn(AsideKeys(*_aside), WalkingHeading().Up);
            _aside.reset();
            _since = _backOnWay = now;
        } else if (!_aside && stopped) {
            // Stopped again soon after a step aside: what blocks is wider, so a longer step the same way.
            const bool again = now - _backOnWay < RetrySeconds;
            Aside(again ? _lastSide : true, now, again ? 2 * _asideSeconds : AsideSeconds);
        }
    }

    int Asides() const { return _asides; }
    /// How far the player's speed would have taken them with nothing in the way, over the ground that slows them
    /// (bushes, water) as it did, in world units.
    double FreeWay() const { return _free; }

private:
    static constexpr double StopSeconds = 0.3, AsideSeconds = 0.4, RetrySeconds = 1.5, LongestAside = 3.2;
    /// Of the way that the player's speed would have taken them.
    static constexpr float StoppedShare = 0.3f;

    /// Square to the way, on the screen: to its right and to its left.
    static std::vector<KeyCode> AsideKeys(bool right) {
        const Heading& way = WalkingHeading();
        std::vector<KeyCode> keys;
        for (const KeyCode key : way.Up) {
            if (key == KeyCode::W || key == KeyCode::S) keys.push_back(right ? KeyCode::W : KeyCode::S);
            if (key == KeyCode::A || key == KeyCode::D) keys.push_back(right ? KeyCode::D : KeyCode::A);
        }
        // Straight up the screen, square is left or right alone.
        if (way.Up.size() == 1) keys = {right ? KeyCode::D : KeyCode::A};
        return keys;
    }
    static void Turn(const std::vector<KeyCode>& from, const std::vector<KeyCode>& to) {
        for (const KeyCode key : from) Input::Inject::Key(key, false);
        for (const KeyCode key : to) Input::Inject::Key(key, true);
    }
    void Aside(bool right, double now, double seconds) {
        Turn(_aside ? AsideKeys(*_aside) : WalkingHeading().Up, AsideKeys(right));
        _aside = _lastSide = right;
        _asideSeconds = std::min(seconds, LongestAside);
        _asideUntil = now + _asideSeconds;
        _since = now;
        ++_asides;
    }

    std::deque<std::pair<double, Vector3>> _track;
    /// The side that the player steps to, right or left, while stepping aside.
    std::optional<bool> _aside;
    bool _lastSide = true;
    double _asideSeconds = AsideSeconds, _asideUntil = 0, _since = 0, _backOnWay = -RetrySeconds;
    int _asides = 0;
    double _free = 0, _speed = 0;
};

int OthersInView() {
    int others = 0;
    for (const PlayerBehavior* player : PlayerManager::Instance()->GetPlayers()) others += !player->IsLocalPlayer();
    return others;
}

/// The plates and speech bubbles shown now, of others and the host's own.
std::pair<int, int> OverlaysShown() {
    int plates = 0, bubbles = 0;
    if (const auto* group = UIManager::FindScript<PlayerFloatingGroup>())
        for (const Ref<PlayerFloatingControl>& plate : group->Controls())
            plates += plate && plate->GetNode()->IsActive();
    if (const auto* group = UIManager::FindScript<ChatBubbleGroup>())
        for (const ChatBubble* bubble : group->ActiveBubbles()) bubbles += bubble->GetNode()->IsActive();
    return {plates, bubbles};
}

/// What the visitors' plates and speech bubbles cost a frame, of all threads and of the main one, together and each
/// kind alone, and the draws that they take: walks with them and without, in turns, so that both see the same crowd
/// from the same places.
void ReportOverlays() {
    Node* plates = nullptr;
    Node* bubbles = nullptr;
    if (auto* group = UIManager::FindScript<PlayerFloatingGroup>()) plates = group->GetNode();
    if (auto* group = UIManager::FindScript<ChatBubbleGroup>()) bubbles = group->GetNode();
    const auto measure = [](const std::string& prefix, std::vector<Node*> overlays) {
        std::erase(overlays, nullptr);
        std::vector<double> processor, mainThread, draws;
        for (int sample = 0; sample < Samples; ++sample) {
            const auto [shown, hidden] = InTurns(
                [&](bool show) {
                    for (Node* overlay : overlays) overlay->SetActive(show);
                },
                LegSeconds, LegSeconds / 2);
            processor.push_back(shown.ProcessorMilliseconds - hidden.ProcessorMilliseconds);
            mainThread.push_back(shown.MainThreadMilliseconds - hidden.MainThreadMilliseconds);
            draws.push_back(shown.Draws - hidden.Draws);
        }
        for (Node* overlay : overlays) overlay->SetActive(true);
        Report(prefix + "frame_cpu_ms", Median(processor));
        Report(prefix + "main_thread_ms", Median(mainThread));
        Report(prefix + "draws", Median(draws));
    };
    const auto [platesShown, bubblesShown] = OverlaysShown();
    Report("overlays_plates_shown", platesShown);
    Report("overlays_bubbles_shown", bubblesShown);
    measure("overlays_", {plates, bubbles});
    measure("overlays_plates_", {plates});
    measure("overlays_bubbles_", {bubbles});
}

/// What the visitors' figures cost a frame, their shadows and outlines with them, without their plates and bubbles,
/// which `ReportOverlays` gives: walks with the figures shown and hidden, in turns.
void ReportVisitorsFigures() {
    std::vector<Node*> overlays;
    if (auto* group = UIManager::FindScript<PlayerFloatingGroup>()) overlays.push_back(group->GetNode());
    if (auto* group = UIManager::FindScript<ChatBubbleGroup>()) overlays.push_back(group->GetNode());
    for (Node* overlay : overlays) overlay->SetActive(false);
    const auto showVisitors = [](bool show) {
        for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
            if (!player->IsLocalPlayer()) player->SetVisible(show);
    };
    std::vector<double> processor, mainThread, draws, triangles;
    for (int sample = 0; sample < Samples; ++sample) {
        const auto [shown, hidden] = InTurns(showVisitors, LegSeconds, LegSeconds / 2);
        processor.push_back(shown.ProcessorMilliseconds - hidden.ProcessorMilliseconds);
        mainThread.push_back(shown.MainThreadMilliseconds - hidden.MainThreadMilliseconds);
        draws.push_back(shown.Draws - hidden.Draws);
        triangles.push_back(shown.Triangles - hidden.Triangles);
    }
    showVisitors(true);
    for (Node* overlay : overlays) overlay->SetActive(true);
    Report("visitors_figures_frame_cpu_ms", Median(processor));
    Report("visitors_figures_main_thread_ms", Median(mainThread));
    Report("visitors_figures_draws", Median(draws));
    Report("visitors_figures_triangles", Median(triangles));
}

struct Save {
    double MainThreadMilliseconds = 0, LongestFrameMilliseconds = 0;
};

/// One change to the island, and frames as the game draws them until its save has been handed to the writer and
/// written: the main thread's time in starting it, over the frames that it took, and the longest frame meanwhile. A
/// built island holds all the structures it may, so the change there is a gate opened or closed; the empty one has a
/// gate put up first.
Save MeasureSave() {
    const auto before = Offline::Server::Spending();
    const Artifact* gate = nullptr;
    // The nearest, whose state the host's own client hears of as it changes.
    const Point2 at = PlayerBehavior::LocalPlayer()->CurrentTile();
    const auto distance = [&](const Artifact* artifact) {
        const Point2 away = artifact->WorldTile - at;
        return away.x * away.x + away.y * away.y;
    };
    for (const Artifact* artifact : ArtifactManager::Instance()->GetArtifacts())
        if (artifact->EntityType == GateType && (!gate || distance(artifact) < distance(gate))) gate = artifact;
    if (gate && !gate->ArtifactState.GateOpened) {
        Connections::Frontend().Send(Messages::OpenGate{.EntityId = gate->EntityId, .Tile = gate->WorldTile});
    } else if (gate) {
        Connections::Frontend().Send(Messages::CloseGate{.EntityId = gate->EntityId, .Tile = gate->WorldTile});
    } else {
        const Point2 beside = PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(AvenueHalfWidth, -AvenueHalfWidth);
        Connections::Frontend().Send(Messages::Cheat{BuildCommand({.Kind = std::to_string(GateType), .Tile = beside})});
    }
    double longest = 0;
    const double patience = Time::Real() + Player::Patience;
    // Saves of the host's own character alone come between; the island's is the one that counts.
    double islandSave = 0;
    const auto saved = [&] {
        const auto now = Offline::Server::Spending();
        if (now.IslandSavesBegun > before.IslandSavesBegun) islandSave = now.LastIslandSaveStart;
        return islandSave > 0 && !Offline::Server::IsSaving();
    };
    while (!saved()) {
        const auto now = Offline::Server::Spending();
        if (Time::Real() > patience)
            throw std::runtime_error(Concat("the island was not saved: ", now.SavesBegun - before.SavesBegun,
                                            " saves and ", now.IslandSavesBegun - before.IslandSavesBegun,
                                            " of the island begun"));
        longest = std::max(longest, Walk(1.0 / 60, {}, false).LongestMilliseconds);
    }
    return {.MainThreadMilliseconds = islandSave * 1e3, .LongestFrameMilliseconds = longest};
}

/// Saves in turn, a gate opened and closed. The first change of a session pays for the whole copy of the island that
/// the saves are written from, so it is its own figure; the later ones, and the longest frames, are medians.
void MeasureSaves() {
    std::vector<double> later, longest;
    const Save first = MeasureSave();
    longest.push_back(first.LongestFrameMilliseconds);
    for (int sample = 0; sample < Samples; ++sample) {
        const Save save = MeasureSave();
        later.push_back(save.MainThreadMilliseconds);
        longest.push_back(save.LongestFrameMilliseconds);
    }
    Report("save_main_thread_ms", first.MainThreadMilliseconds);
    Report("save_first_longest_frame_ms", first.LongestFrameMilliseconds);
    Report("save_later_main_thread_ms", Median(later));
    // The longest that a frame spent on saves since the start, the island's first included.
    Report("save_longest_main_thread_ms", Offline::Server::Spending().LongestSaveStart * 1e3);
    Report("save_longest_frame_ms", Median(longest));
    Report("save_longest_frame_of_all_ms", std::ranges::max(longest));
}

/// The visitors' characters, as each device brings its own, one a line for the visitors' process. Each is made at
/// random as a new character is, but from a seed of its own, so that every run meets the same figures: their clothes,
/// hair and size decide the triangles that they cost, which are compared between runs.
std::filesystem::path WriteVisitors(int count) {
    const auto file = std::filesystem::path(Variable(FolderVariable)) / "visitors.txt";
    std::ofstream lines(file);
    const std::mt19937 kept = Random::Generator();
    for (int index = 0; index < count; ++index) {
        Random::Seed(static_cast<uint32_t>(index + 1));
        lines << MakeVisitor(Concat("Visitor ", index + 1)).ToJson() << '\n';
    }
    Random::Generator() = kept;
    return file;
}

void Stay(const Scale& scale) {
    Player player(Options(!scale.Window), Variable(ShotsVariable));
    WalkAlong(AlongAvenue);
    Arrive(player);
    const auto [pressFrame, revealFrame] = StepAshoreDrawn(player);
    Report("reveal_longest_frame_ms", revealFrame);
    // The high-water mark as it climbs: once ashore, after standing still, after walking alone, and then with the
    // visitors about (`peak_rss_mb`).
    Report("peak_rss_ashore_mb", PeakResidentMegabytes());
    player.Look("town");
    HoldNoon();
    IslandStage::HoldCloudOverhead();
    // The journey's player draws only some frames while it waits; from here on every frame is drawn.
    Graphics::SetEnabled(true);
    Application::Run(2);
    if (scale.Still) StandStill("still_");
    Report("peak_rss_still_mb", PeakResidentMegabytes());

    Application::SetTargetFrameRate(0);
    Graphics::SetEnabled(true);
    Walk(SecondsOnIsland / 4);
    const double alone = WalkServed(LegSeconds, LegSeconds / 2).second;
    Report("host_alone_ms", alone);
    Report("peak_rss_alone_mb", PeakResidentMegabytes());

    pid_t visitors = 0;
    if (scale.Visitors > 0) {
        const auto report = std::filesystem::path(Variable(FolderVariable)) / "visitors_report.txt";
        WriteVisitors(scale.Visitors);
        visitors = SpawnChild(Concat("creative_visitors:0:", scale.Visitors), Variable(FolderVariable), report);
        player.WaitUntil("the visitors", [&] { return OthersInView() >= scale.Visitors; }, 60);
        Graphics::SetEnabled(true);
        Walk(SecondsOnIsland / 4);
    }
    Report("peak_rss_mb", PeakResidentMegabytes());
    ReportResidentByMapping("resident_");
    ReportTextures();
    // Along the avenue, across the town, in as many stretches, steering round what stands in the way.
    const auto whereNow = [] {
        return Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    };
    const Vector3 setOut = whereNow();
    Steering steering;
    const auto [across, served] = WalkServed(MeasuredSeconds / Samples, MeasuredSeconds / Samples, std::ref(steering));
    const double walkedTiles = glm::distance(setOut, whereNow()) / TileSize;
    const double freeTiles = steering.FreeWay() / TileSize;
    const double runTiles = PlayerController::Instance()->MoveSpeed() * MeasuredSeconds / TileSize;
    Report("walked_tiles", walkedTiles);
    Report("walked_free_ratio", walkedTiles / freeTiles);
    Report("walk_asides", steering.Asides());
    Report("island_fps", across.Rate);
    Report("frame_cpu_ms", across.ProcessorMilliseconds);
    Report("main_thread_ms", across.MainThreadMilliseconds);
    Report("draws", across.Draws);
    Report("triangles", across.Triangles);
    Report("renderers_visited", across.RenderersVisited);
    Report("interface_kept_ratio", across.InterfaceKept);
    Report("interface_direct_ratio", across.InterfaceDirect);
    Report("interface_mended_ratio", across.InterfaceMended);
    Report("longest_frame_ms", across.LongestMilliseconds);
    Report("host_ms", served);
    Report("host_visitors_ms", served - alone);
    Report("visitors_seen", OthersInView());
    player.Look("across");
    // Short of the way that the player's speed gave, the walk stood against something; short of half a run, it
    // waded or pushed through bushes, and measured something else than walking across.
    player.Expect(walkedTiles >= WalkedShare * freeTiles && walkedTiles >= runTiles / 2,
                  Concat("the walk to cross ", std::max(WalkedShare * freeTiles, runTiles / 2),
                         " tiles of the island, not ", walkedTiles));
    Report("peak_rss_across_mb", PeakResidentMegabytes());
    ReportPasses("walk_", [] { Walk(SettleSeconds); });
    if (scale.Visitors > 0) {
        ReportOverlays();
        ReportVisitorsFigures();
    }
    // What the walks left held, and then what the saves added to it.
    Report("peak_rss_walked_mb", PeakResidentMegabytes());
    ReportHeld("walked_");
    MeasureSaves();
    Report("peak_rss_after_save_mb", PeakResidentMegabytes());
    ReportHeld("saved_");

    if (visitors > 0) {
        kill(visitors, SIGTERM);
        waitpid(visitors, nullptr, 0);
    }
    player.Expect(player.Errors.empty(), "no error to be logged");
    Road::QuitFromMenu(player);
}

// The child's side: the visitors, each from an address of its own on the local network, walking about the host and
// chatting as players do.

/// As often as a walking player's client sends its path, and a line in chat every eight seconds each.
constexpr double MoveSeconds = 0.5;
constexpr double ChatSeconds = 8;
/// Fast enough to keep up with a host who runs.
constexpr float WalkingSpeed = 900;
constexpr const char* HostAddressPrefix = "10.78.0.";

std::string HostAddressOf(int visitor) {
    return Concat(HostAddressPrefix, visitor + 1);
}

double UnixNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The gateway's answer to a form posted there, its body only; the gateway closes the connection after it.
std::string Post(const std::string& address, const std::string& path, const std::string& form) {
    TcpSocket socket({address, Offline::Gateway::DefaultPort});
    while (socket.Poll() == TcpSocket::State::Connecting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string request =
        Concat("POST ", path, " HTTP/1.1\r\nHost: ", address,
               "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: ", form.size(),
               "\r\nConnection: close\r\n\r\n", form);
    for (size_t sent = 0; sent < request.size() && socket.GetState() == TcpSocket::State::Open;)
        sent += socket.Send(std::span(reinterpret_cast<const uint8_t*>(request.data()) + sent, request.size() - sent));
    std::string answer;
    uint8_t buffer[4096];
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         socket.GetState() == TcpSocket::State::Open && std::chrono::steady_clock::now() < deadline;) {
        const size_t got = socket.Receive(buffer);
        if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        answer.append(reinterpret_cast<const char*>(buffer), got);
    }
    const size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? "" : answer.substr(body + 4);
}

struct Visitor {
    std::string EntityId;
    std::unique_ptr<Network::FrameStream> Stream;
    uint32_t Seq = 1;
    WorldPosition Position;
    double NextMove = 0, NextChat = 0;
    int Lines = 0;
    std::optional<Point2> Chunk;

    void Send(Messages::RecordView record) { Stream->Write(0, Seq++, 0, record); }
};

Visitor Enter(int index, const std::string& character) {
    const std::string address = HostAddressOf(index);
    const auto session = JsonValue::Parse(Post(address, "/sessions", "player=" + HttpClient::Escape(character)));
    Visitor visitor{.EntityId = session["user_id"].AsString()};
    if (visitor.EntityId.empty()) throw std::runtime_error("the host let no visitor in");
    TcpSocket socket({address, Offline::GameServer::DefaultPort});
    while (socket.Poll() == TcpSocket::State::Connecting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    visitor.Stream = std::make_unique<Network::FrameStream>(std::move(socket), 4 * Network::Packet::MaxRecordSize);
    visitor.Send(Messages::Auth{.EntityId = visitor.EntityId, .SessionToken = session["session_token"].AsString()});
    visitor.Send(Messages::Ready{});
    visitor.Stream->Flush();
    return visitor;
}

/// Runs until the host ends it.
void Visit(int count) {
    std::vector<std::string> characters;
    std::ifstream lines(std::filesystem::path(Variable(FolderVariable)) / "visitors.txt");
    for (std::string line; std::getline(lines, line) && static_cast<int>(characters.size()) < count;)
        characters.push_back(line);
    std::vector<Visitor> visitors;
    for (int index = 0; index < static_cast<int>(characters.size()); ++index) {
        if (!AddOwnAddress(HostAddressOf(index))) throw std::runtime_error("run this under tools/isolated");
        visitors.push_back(Enter(index, characters[index]));
    }
    std::set<std::string> ours;
    for (const Visitor& visitor : visitors) ours.insert(visitor.EntityId);
    std::optional<WorldPosition> hostAt;
    const double begun = UnixNow();
    for (int index = 0; index < count; ++index) {
        visitors[index].NextMove = begun + MoveSeconds * index / count;
        visitors[index].NextChat = begun + ChatSeconds * index / count;
    }
    for (const pid_t host = getppid(); getppid() == host;) {
        const double now = UnixNow();
        for (int index = 0; index < count; ++index) {
            Visitor& visitor = visitors[index];
            while (visitor.Stream->Receive() > 0) {
            }
            while (auto packet = visitor.Stream->Next()) {
                if (!packet->Is<Messages::Move>()) continue;
                const auto move = Network::Packet::DeserializeMsg<Messages::Move>(packet->Payload);
                if (ours.contains(move.EntityId) || move.Movements.empty() || move.Movements.back().Path.empty())
                    continue;
                hostAt = move.Movements.back().Path.back().Position;
            }
            if (!hostAt) continue;
            if (now >= visitor.NextMove) {
                visitor.NextMove += MoveSeconds;
                // Each walks a ring of its own about the host, as friends keep about one who shows them round.
                const float radius = 300.0f + 60.0f * static_cast<float>(index);
                const float angle =
                    static_cast<float>(now * WalkingSpeed / radius) + 2 * std::numbers::pi_v<float> * index / count;
                const Vector2 goal = hostAt->ToVector2() + radius * Vector2(std::cos(angle), std::sin(angle));
                if (visitor.Position.ToVector2() == Vector2()) visitor.Position = {goal.x, goal.y};
                const Vector2 from = visitor.Position.ToVector2(), step = goal - from;
                const float reach = WalkingSpeed * static_cast<float>(MoveSeconds);
                const Vector2 to = glm::length(step) > reach ? from + step * (reach / glm::length(step)) : goal;
                const float yaw = glm::degrees(std::atan2(step.x, step.y));
                visitor.Position = {to.x, to.y};
                // As a client does, it tells the host the middle of the ground that it has loaded.
                const Point2 chunk(glm::floor(to / (TileSize * Offline::TerrainData::ChunkSide)));
                if (visitor.Chunk != chunk) visitor.Send(Messages::SetChunk{.Chunk = chunk});
                visitor.Chunk = chunk;
                visitor.Send(Messages::Move{
                    .Movements = {{.MotionName = "Barehand_Run",
                                   .PlaybackRate = 1,
                                   .Path = {{.Position = {from.x, from.y}, .Yaw = yaw, .Time = now},
                                            {.Position = {to.x, to.y}, .Yaw = yaw, .Time = now + MoveSeconds}}}}});
            }
            if (now >= visitor.NextChat) {
                visitor.NextChat += ChatSeconds;
                visitor.Send(Messages::SayInExclusiveChannel{
                    .Message = {.EntityId = visitor.EntityId,
                                .Time = now,
                                .Body = Messages::RadioTalk{Concat("Line ", ++visitor.Lines, " from a visitor")}},
                    .ChannelType = Shared::Chat::ChannelType::Region});
            }
            visitor.Stream->Flush();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

bool GameChild::PlayCreative(const std::string& role) {
    if (!role.starts_with("creative_")) return false;
    const Scale scale = ScaleOf(role);
    if (role.starts_with("creative_prepare")) Prepare(scale);
    if (role.starts_with("creative_start")) Start(scale);
    if (role.starts_with("creative_stay")) Stay(scale);
    if (role.starts_with("creative_visitors")) Visit(scale.Visitors);
    return true;
}

} // namespace Tarvish

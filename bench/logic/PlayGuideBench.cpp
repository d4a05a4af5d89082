// Loading the saved world's guide at a welcome: both of its files read, and a player's stored progress restored.
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish {
namespace {

using namespace Logic::PlayGuide;

void LoadGuideAtWelcome(benchmark::State& state) {
    Testing::Sandbox sandbox;
    GameManager::ClusterMode = ClusterMode::Offline;
    GuideStorageData record;
    record.CompletedEvents["normal_flow"] = {"offline_welcome", "offline_bag", "offline_shore", "offline_night_quiz"};
    OrderedMap<std::string, Bytes> stored;
    stored[PlayGuideSystem::StorageKey(GuideRole::Offline)] = Json::WriteToBytes(record);
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        guide.Initialize(GuideRole::Rural, stored, false);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        state.counters["guide_welcome_ms"] = spent.count();
        if (guide.FindFlowStack("normal_flow")->GetCurrent() != "offline_night_quiz")
            state.SkipWithError("not restored");
    }
    GameManager::ClusterMode = ClusterMode::Online;
}
BENCHMARK(LoadGuideAtWelcome)->Iterations(20);

/// The guide's share of a frame with the saved world's guide begun, its waiting conditions registered and the cards
/// of all its events listed, so that every to-do that polls does so each frame. The sandbox runs nothing else, so
/// the figure is the whole frame: an upper bound of what the guide costs.
void GuideFrame(benchmark::State& state) {
    Testing::Sandbox sandbox;
    GameManager::ClusterMode = ClusterMode::Offline;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.Initialize(GuideRole::Rural, {}, false);
    guide.BeginGuide();
    for (const std::string name : {"offline_welcome", "offline_bag", "offline_shore", "offline_day", "offline_rest",
                                   "offline_visit", "offline_music", "offline_story", "offline_touch", "offline_greet"})
        if (const auto event = guide.FindEvent(name); event && event->ToDoCollection)
            ToDoListSystem::Instance()->Add(event->ToDoCollection, true);
    constexpr int Frames = 600;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Testing::RunFrames(Frames);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        state.counters["guide_frame_ms"] = spent.count() / Frames;
    }
    GameManager::ClusterMode = ClusterMode::Online;
}
BENCHMARK(GuideFrame)->Iterations(3);

} // namespace
} // namespace Tarvish

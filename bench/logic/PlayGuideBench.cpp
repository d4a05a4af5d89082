// Loading the saved world's guide at a welcome: both of its files read, and a player's stored progress restored.
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "logic/playguide/PlayGuideSystem.h"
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

} // namespace
} // namespace Tarvish

#include "actors/ai/GrazingPetAI.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/interaction/InteractionSystem.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish {
namespace {

constexpr int GrazedCount = 200;
constexpr int GhostCount = 8;
constexpr const char* Kinds[] = {"mossback", "reedrunner", "tuftling"};

std::vector<Messages::Pet> Grazed() {
    std::vector<Messages::Pet> pets;
    for (int index = 0; index < GrazedCount; ++index)
        pets.push_back({.EntityId = Concat("pet-", index),
                        .EntityType = static_cast<uint16_t>(3001 + index % 3),
                        .Name = Messages::LocalizedText(Kinds[index % 3]),
                        .Stat = {.PlaybackRate = 1}});
    return pets;
}

/// Eight bodies wander, on the pasture's own behaviour or standing still, while the pasture holds 200 pets and looks
/// them over as the game does. The figure is the main thread's time of a frame; the grazing's cost is the difference
/// between the two benchmarks.
void Pasture(benchmark::State& state, bool roaming) {
    const Testing::Sandbox sandbox;
    Random::Seed(7);
    InteractionSystem::Instance();
    GrazingPetManager pasture;
    const auto pets = Grazed();
    pasture.Set(pets);
    std::vector<AnimalBehavior*> bodies;
    for (int index = 0; index < GhostCount; ++index) {
        auto* body =
            bodies.emplace_back(Templates::Instantiate<AnimalBehavior>(Concat("Models/Animals/", Kinds[index % 3])));
        body->SetCurrentPosition({(index % 4) * 600.0f, 0, (index / 4) * 600.0f});
        if (roaming) GrazingPetAI::Attach(*body->GetNode())->Init(pets[index], index * 45.0f);
    }
    Testing::RunFrames(3);
    std::vector<Vector3> starts;
    for (const AnimalBehavior* body : bodies) starts.push_back(body->CurrentPosition());
    // Long enough for every pet to have stood about and set off at least once.
    Testing::RunFor(20);

    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pasture.Update();
        Testing::RunFrames();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters[roaming ? "pasture_roaming_frame_ms" : "pasture_still_frame_ms"] =
        seconds * 1000 / static_cast<double>(state.iterations());
    int moved = 0;
    for (std::size_t index = 0; index < bodies.size(); ++index)
        moved += bodies[index]->CurrentPosition() != starts[index];
    if (roaming && moved < GhostCount / 2) state.SkipWithError("the grazing pets do not roam");
}

void PastureRoaming(benchmark::State& state) {
    Pasture(state, true);
}
void PastureStill(benchmark::State& state) {
    Pasture(state, false);
}
BENCHMARK(PastureRoaming)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(PastureStill)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
} // namespace Tarvish

// Twenty pets on the island, each following its master as the masters walk in circles: what their behaviour, movement
// and clips cost the main thread a frame. The budget is 1 ms; the cost is the difference between the two benchmarks.
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/vehicles/VehiclePet.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace Tarvish::Testing {
namespace {

// Measures the main thread's processor time for a frame in which masters circle, with pets or
// without, through one shared routine. Follow sets up the stage and a grid of walkers, runs them
// until the pets have settled, then times Walk and the frame after it together. Walk moves the
// masters through the walker list, and the pets react when the frame runs. The checks at the end
// reject a run whose pets did not really follow, since its figure would look cheap.
constexpr int PetCount = 20;
constexpr int Columns = 5;
constexpr int TilesApart = 3;
// With the master's speed of 300 this gives 300 / 500 = 0.6 radians a second, so a full circle
// takes about 10.5 seconds.
constexpr float CircleRadius = 500;
constexpr float MasterSpeed = 300;
// Must stay above MasterSpeed, or a pet that has fallen behind could not close the gap.
constexpr float PetSpeed = 420;
constexpr int SettleFrames = 600;
constexpr const char* Kinds[] = {"mossback", "reedrunner", "tuftling"};
constexpr int KindTypes[] = {3001, 3002, 3003};

// Counts processor time of the calling thread alone, so neither waiting nor work done on other
// threads enters the figure.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Walker {
    Ref<Node> Master;
    Vector3 Centre{0};
    float Phase = 0;
    // Stays empty in the run without pets, so it has to be tested before use there.
    Ref<PetAI> Pet;
};

/// Each master walks a circle of its own around its own spot near the island's entry point.
void Walk(std::vector<Walker>& walkers) {
    for (Walker& walker : walkers) {
        walker.Phase += MasterSpeed / CircleRadius * Time::Delta();
        walker.Master->SetPosition(walker.Centre +
                                   Vector3(std::cos(walker.Phase), 0, std::sin(walker.Phase)) * CircleRadius);
    }
}

void Follow(benchmark::State& state, bool withPets) {
    const Sandbox sandbox;
    // The same seed for both benchmarks keeps their random draws from starting differently.
    Random::Seed(11);
    IslandStage stage;
    stage.Arrive();
    stage.Settle();

    std::vector<Walker> walkers;
    const Point2 entry = stage.Island.EntryPoint();
    for (int index = 0; index < PetCount; ++index) {
        // The reference holds only for this pass: the next emplace_back may move the elements.
        Walker& walker = walkers.emplace_back();
        // Columns run from -2 to 2 and rows from -1 to 2, three tiles apart. Index 7 gives column
        // 0 and row 0, the entry tile itself; index 19 gives 6 tiles along both axes.
        const Point2 spot{entry.x + (index % Columns - Columns / 2) * TilesApart,
                          entry.y + (index / Columns - 1) * TilesApart};
        walker.Centre = Terrain::Util::TilePositionToClientPosition(spot, true);
        // Starts the masters one radian apart, so that they do not all move in step.
        walker.Phase = static_cast<float>(index);
        walker.Master = Node::Create("Master");
        // The master is kept even without a pet, so the baseline pays for the same walk.
        if (!withPets) continue;
        auto* body = Templates::Instantiate<AnimalBehavior>(Concat("Models/Animals/", Kinds[index % 3]));
        body->SetCurrentPosition(walker.Centre);
        body->SetAlive(true, true);
        body->GetNode()->Get<VehiclePet>()->SetMoveSpeed(PetSpeed);
        auto* pet = body->GetNode()->Add<PetAI>();
        pet->Init(KindTypes[index % 3]);
        pet->SetMaster(walker.Master.Get(), false);
        walker.Pet = pet;
    }
    Walk(walkers);
    // Long enough for every pet to have appeared, caught up and set off again.
    for (int frame = 0; frame < SettleFrames; ++frame) {
        Walk(walkers);
        RunFrames();
    }

    double milliseconds = 0;
    int chasing = 0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        Walk(walkers);
        RunFrames();
        milliseconds += ThreadMilliseconds() - start;
        // Counted after the clock has been read, so the check adds nothing to the measured time.
        for (const Walker& walker : walkers) chasing += walker.Pet && walker.Pet->CurState() == PetState::Chase;
    }
    state.counters[withPets ? "pets_following_frame_ms" : "masters_alone_frame_ms"] =
        milliseconds / static_cast<double>(state.iterations());
    if (!withPets) return;
    // A share of pet-frames: 600 iterations with 20 pets make 12,000, so 9,000 chasing would give
    // 0.75.
    state.counters["pets_chasing_share"] =
        static_cast<double>(chasing) / static_cast<double>(state.iterations() * PetCount);
    for (const Walker& walker : walkers) {
        const Vector3 gap = walker.Pet->TargetAnimal->CurrentPosition() - walker.Master->Position();
        // Only the distance over the ground counts; a difference in height is ignored.
        if (std::hypot(gap.x, gap.z) > walker.Pet->Vehicle()->MaxFollowDistance())
            return state.SkipWithError("a pet has lost its master");
    }
    if (chasing == 0) state.SkipWithError("no pet ever followed its master");
}

void PetsFollowing(benchmark::State& state) {
    Follow(state, true);
}
void MastersAlone(benchmark::State& state) {
    Follow(state, false);
}
BENCHMARK(PetsFollowing)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(MastersAlone)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace Tarvish::Testing

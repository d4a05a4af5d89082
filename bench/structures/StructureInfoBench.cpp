// The structure information under load: a refresh of the panel of a structure whose state fills every section.
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/estates/EstateSystem.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/structures/Artifacts.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish {
namespace {

// Measures how long the structure panel takes to refresh, using two hand-made records: one
// structure with many kinds of state at once, and one furnished house. Both go through Refresh,
// which builds the interface, registers an estate and the structure, opens the panel and then
// times refreshes alone. The two records share the id by which Refresh finds the structure again,
// so that id has to match in all three places. The number of rows shown is checked afterwards, so
// that a panel missing its sections does not pass as a fast one.
Messages::AppearArtifact EverySection() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    Messages::AppearArtifact record{.EntityId = "bench-structure", .EntityType = 6032, .IsAlive = true, .Tile = {6, 6}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("storage_box");
    // Has to follow the assignment above, which replaces the whole display and would overwrite an
    // id set earlier.
    record.Display.EntityId = record.EntityId;
    // A reference, so what is filled in below lands in the record that is returned.
    auto& state = record.States;
    state.EntityId = record.EntityId;
    state.BuildingState = Shared::Building::BuildingState::Completed;
    state.Level = 7;
    state.Durability = Gauge::Constant(300, 0, 220);
    state.Effector = Messages::Effector{.RemainCount = 4};
    // The end of growth is set relative to the predicted server time, so it lies ahead whenever
    // the benchmark is run.
    state.Farming = Messages::Farming{.PlantName = std::string("Corn"),
                                      .GrowsUntil = now + 4000,
                                      .Water = {1, 3},
                                      .BiomeFitness = Shared::Etc::Fitness::Good,
                                      .FertilizedRatio = 0.5f,
                                      .FertilizerAmount = 2.4f};
    state.Sprinkler = Messages::SprinklerState{.ChargeCapacity = 5,
                                               .ChargeCount = 3,
                                               .FertilizerInventory = 2,
                                               .FertilizerCount = 1,
                                               .ChargeDelay = 90,
                                               .SprinkleWaterCount = 4};
    // Both tag lists are filled, so that the panel has storable and unstorable tags to deal with.
    state.Inventory = Messages::InventoryState{
        .StorableTags = {"wood", "stone", "fiber"}, .UnstorableTags = {"leaf"}, .ReduceDurabilityVelocity = 0.3f};
    state.DomesticCage = Messages::DomesticCage{.Size = 6, .RemainSize = 2};
    state.Catapult = Messages::CatapultState{.RemainedProjectilesSize = 3, .MaxProjectilesSize = 8};
    state.Defensive = Messages::DefensiveState{.Atk = 40, .LoadTime = 2.5f, .AtkRange = 900};
    state.Stats = Messages::ArtifactStats{.Comfort = {.Factor = 4}, .Antibacterial = {.Factor = 2}};
    state.Access = Messages::ArtifactAccess{.Others = true, .InventoryAccess = Messages::InventoryAccess{.Others = 5}};
    record.Tags = {.EntityId = record.EntityId, ._Tags = {{"wood", 3}, {"stone", 2}}};
    return record;
}

/// A house whose interior fills both of its sections: three moods, two of them full, and three sets.
Messages::AppearArtifact FurnishedHouse() {
    Messages::AppearArtifact record{.EntityId = "bench-structure",
                                    .EntityType = 6001,
                                    .IsAlive = true,
                                    .Tile = {6, 6},
                                    .Size = {2, 2},
                                    .Stories = 1,
                                    .HasRoof = true};
    record.Display.EntityId = record.EntityId;
    auto& state = record.States;
    state.EntityId = record.EntityId;
    state.BuildingState = Shared::Building::BuildingState::Completed;
    state.Level = 4;
    state.Durability = Gauge::Constant(400, 0, 380);
    state.Stats = Messages::ArtifactStats{.Comfort = {.Factor = 20}, .Antibacterial = {.Factor = 20}};
    state.InteriorMood = Messages::ArtifactMood{.TagLevels = {{"cozy", 60}, {"lively", 40}, {"calm", 10}}};
    state.InteriorSet =
        Messages::ArtifactSet{.TagSlots = {{"bedroom", {"bed", "table", "chair"}}, {"dining", {"chair"}}}};
    state.Access = Messages::ArtifactAccess{.Others = true};
    return record;
}

/// The budget is 1 ms.
void Refresh(benchmark::State& state, const Messages::AppearArtifact& record, std::size_t leastRows) {
    // Declared first and therefore destroyed last, after everything else this function holds
    // locally.
    const Testing::Sandbox sandbox;
    Yaml::Util::Loader::Load();
    GameManager::Create("GameManager");
    GameManager::ClusterMode = ClusterMode::Online;
    // Differs from the estate's owner below, so the panel is shown to a player who does not own
    // the land.
    GameManager::PlayerId = "bench-owner";
    // Runs a frame without moving time on, before the interface is built.
    Frame::Step(0);
    Node* root = Templates::Instantiate("ui/root");
    root->Add<UIManager>();
    Testing::RunFrames(2);

    Messages::EstateGrids grids;
    // Fills 4 x 4 = 16 cells, the number that the licence below gives as its size; change the two
    // together.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) grids.Cells[Point2(x, y)] = "bench-estate";
    grids.EstateLicenses.push_back(
        {.EstateId = "bench-estate", .Type = Shared::Estate::OwnerType::Player, .OwnerId = "someone-else", .Size = 16});
    EstateSystem::Instance()->ReceiveEstateGrids(grids);
    // Must come before the panel is shown, since the result of Find is dereferenced there without
    // a check.
    ArtifactManager::Instance()->AddArtifact(record);
    auto* group = UIManager::FindScript<ArtifactInfoGroup>();
    group->Show(*ArtifactManager::Instance()->Find("bench-structure"));
    // The first layout of the panel falls in these frames, so the loop measures repeated refreshes
    // rather than the opening.
    Testing::RunFrames(3);
    // One clock reading spans the whole loop, so reading it costs next to nothing per refresh. No
    // frame is run inside, so drawing and other per-frame work are not part of the figure.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        group->MainWidget().Refresh();
        // Timed along with the refresh, because changed contents also need their layout brought up
        // to date.
        group->RefreshLayout(false);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // An average, not a worst case: 150 ms over 300 iterations is reported as 0.5.
    state.counters["structure_info_refresh_ms"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["structure_info_rows"] = static_cast<double>(group->MainWidget().ShownRows().size());
    // The floor depends on the record, 20 rows for the full structure and 2 for the house. If a
    // section is added to or dropped from the panel, these numbers need another look.
    if (group->MainWidget().ShownRows().size() < leastRows)
        state.SkipWithError("the panel does not show every section");
    // Clears the scene while the sandbox still exists; it is destroyed only when the function
    // returns.
    Scene::Clear();
}

void RefreshEverySection(benchmark::State& state) {
    Refresh(state, EverySection(), 20);
}

void RefreshFurnishedHouse(benchmark::State& state) {
    Refresh(state, FurnishedHouse(), 2);
}

// One run each: the screens are made once per process.
BENCHMARK(RefreshEverySection)->Unit(benchmark::kMillisecond)->Iterations(300);
// The fixed count also keeps the library from calling the function again with growing counts to
// find a suitable one, which would build the screens anew.
BENCHMARK(RefreshFurnishedHouse)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
} // namespace Tarvish

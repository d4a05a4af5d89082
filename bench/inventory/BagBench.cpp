// The bag screen with 500 items: what a full inventory record costs until the grid shows it, and what the open bag
// costs the main thread each frame. The budgets are 5 ms and 1 ms.
#include "app/GameManager.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "offline/world/Cheats.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {
namespace {

constexpr int ItemCount = 500;
/// Enough that the first, which also warm the caches of glyphs and pictures, weigh little.
constexpr int Rounds = 100;
constexpr double FrameSeconds = 1.0 / 60;
constexpr const char* Player = "bench_player";

/// As the local server makes them, over every prototype in turn.
Messages::Inventory FullBag(int round) {
    Messages::Inventory record{.EntityId = Player,
                               .InventoryItems = {.EntityId = Player},
                               .InventoryInfos = {.EntityId = Player, .MaxSize = 2 * ItemCount}};
    while (static_cast<int>(record.InventoryItems.Items.size()) < ItemCount) {
        for (const auto& [id, levels] : Yaml::PrototypeYaml::All()) {
            const int number = static_cast<int>(record.InventoryItems.Items.size());
            if (number == ItemCount) break;
            auto item = Offline::Cheats::MakeItem(id, levels.front().MinLevel);
            if (!item) continue;
            // Every other round replaces half the bag, so that items come and go as well as change.
            item->Id = "item_" + std::to_string(number % 2 == 0 ? number : number + ItemCount * round);
            record.InventoryItems.Items.push_back(std::move(*item));
        }
    }
    return record;
}

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

void OpenBag(benchmark::State& state) {
    const Sandbox sandbox;
    Yaml::Util::Loader::Load();
    GameManager::PlayerId = Player;
    StartScreens({"inventory/", "messagebox/"});
    const std::vector<Messages::Inventory> records{FullBag(0), FullBag(1)};
    Connections::Frontend().Handle(records[0]);
    InventoryGroup& bag = *UIManager::Inventory();
    bag.Open();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(FrameSeconds);
    const ItemList& grid = *bag.Container()->GetItemList();
    if (grid.Count() != ItemCount) state.SkipWithError("the bag does not show every item");

    // A full record arrives, and the next frame shows it.
    Clock::duration applying{}, showing{};
    int applied = 0;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = Clock::now();
        Connections::Frontend().Handle(records[round % 2]);
        const auto handled = Clock::now();
        Frame::Step(FrameSeconds);
        applying += handled - start;
        showing += Clock::now() - handled;
        ++applied;
    }

    const auto start = Clock::now();
    for (auto _ : state) Frame::Step(FrameSeconds);
    state.counters["bag_open_frame_ms"] = Milliseconds(Clock::now() - start) / static_cast<double>(state.iterations());
    state.counters["bag_full_record_ms"] = Milliseconds(applying + showing) / applied;
    state.counters["bag_record_applied_ms"] = Milliseconds(applying) / applied;
    state.counters["bag_items_shown"] = grid.Count();
}
BENCHMARK(OpenBag)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvish::Testing

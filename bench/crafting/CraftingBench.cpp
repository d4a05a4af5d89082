// The recipe selector and the craft places under load: a fling through 300 recipes, and quick fill with the largest
// quantity of a six-slot recipe over a full bag.
#include "app/GameManager.h"
#include "data/items/Recipes.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/crafting/CraftSlotContainer.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeListWidget.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace Tarvish {
namespace {

constexpr int RecipeCount = 300;
constexpr int SlotCount = 6;
constexpr int BagSize = 500;
const char* const Categories[] = {"material", "weapon/tool", "clothing", "food", "supplies", "furniture"};

// The remainders by six and by 17 spread the recipes over categories and groups: index 20 gives
// clothing and group_3. Slots ask in turn for fiber and wood, the two tags that the bag's items
// carry below, and for exactly 2 each, since the least and the greatest count agree.
Yaml::Recipe MakeRecipe(int index, int slots) {
    Yaml::Recipe recipe;
    recipe.type = Shared::Item::CraftType::Craft;
    recipe.name = Concat("Recipe ", index);
    recipe.icon = "icon_item_rope";
    recipe.category = Categories[index % std::size(Categories)];
    recipe.subcategory = Concat("group_", index % 17);
    recipe.prototype_id = "rope";
    for (int slot = 0; slot < slots; ++slot) {
        recipe.slots.push_back({.slot_id = Concat("slot", slot),
                                .count_min = 2,
                                .count_max = 2,
                                .required_tags = {{slot % 2 == 0 ? "fiber" : "wood", 1}}});
    }
    return recipe;
}

/// A fast fling through the whole catalogue of 300 recipes. The budget is 2 ms a frame.
void ScrollSelector300(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Yaml::Util::Loader::Load();
    GameManager::Create("GameManager");
    Frame::Step(0);
    // The selector is looked up through UIManager further down, so the root and its UIManager have
    // to stand first, with two frames to start in.
    Node* root = Templates::Instantiate("ui/root");
    root->Add<UIManager>();
    Testing::RunFrames(2);

    OrderedMap<std::string, Yaml::Recipe> recipes;
    Messages::Recipes known;
    for (int index = 0; index < RecipeCount; ++index) {
        recipes[Concat("bench_", index)] = MakeRecipe(index, 1);
        known.Ids.push_back(Concat("bench_", index));
    }
    auto& catalogue = RecipeSystem::Instance()->RecipeContainer();
    // The catalogue is filled before the message of known ids is handled, so that each id in it
    // already names a recipe.
    catalogue.InitRecipes(recipes);
    catalogue.InitNotifications();
    Connections::Frontend().Handle(known);

    auto* selector = UIManager::FindScript<RecipeSelectorGroup>();
    selector->Open();
    Testing::RunFrames(3);
    auto* list = selector->GetNode()->GetInChildren<QInfiniteScrollView>();
    constexpr float StepPerFrame = 60;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The remainder wraps the fling back to the top, so it can go on for any number of frames.
        // With a greatest offset of 1000, an offset of 960 moves to 1020 and lands at 20.
        list->MoveTo(std::fmod(list->CurrentOffset() + StepPerFrame, list->MaxOffset()));
        Testing::RunFrames();
    }
    // The clock spans the whole loop, so the mean covers the move and the full frame that follows
    // it, not the list's work alone.
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["selector_scroll_ms"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["selector_nodes"] = list->Panel().GetNode()->ChildCount() - 1;
    // A list with no room to move would give a cheap figure for a fling that never took place.
    if (list->MaxOffset() <= 0) state.SkipWithError("the list does not scroll");
    // The list is read for the counters above before the scene goes, and the scene goes while the
    // sandbox still stands, since locals are destroyed only on return.
    Scene::Clear();
}
// One run: the screens are made once per process.
BENCHMARK(ScrollSelector300)->Unit(benchmark::kMillisecond)->Iterations(600);

/// Quick fill and the largest quantity of a six-slot recipe over a bag of 500 items. The budget is 5 ms.
void QuickFillSixSlots(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Yaml::Util::Loader::Load();
    OrderedMap<std::string, Yaml::Recipe> recipes;
    recipes["six"] = MakeRecipe(0, SlotCount);
    // This catalogue is a local one holding a single recipe; no screen is made here, so the figure
    // is the slot logic alone.
    Crafting::RecipeContainer catalogue;
    catalogue.InitRecipes(recipes);
    auto& bag = InventorySystem::Instance()->PlayerInventory().Items;
    // Even items are reeds tagged fiber and odd ones logs tagged wood, 250 of each added, with
    // levels running from 1 to 5. Item 7 is a log of level 1 + 7 % 5 = 3. Three of the six slots
    // ask for each tag, so one craft calls for 6 fiber and 6 wood.
    for (int index = 0; index < BagSize; ++index) {
        bag.push_back(std::make_shared<ItemData>(Messages::Item{.Id = Concat("item", index),
                                                                .Prototype = index % 2 == 0 ? "reed" : "log",
                                                                .Level = 1 + index % 5,
                                                                .Durability = Gauge::Constant(100, 0, 100),
                                                                .Tags = {{index % 2 == 0 ? "fiber" : "wood", 1}}}));
    }
    CraftSlotContainer container;
    int most = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The order matters: the recipe and the bag are set before the largest quantity is worked
        // out from them, and the quantity is set before the fill that has to meet it. The
        // container is reused, so later passes start from one that is already filled.
        container.Set(catalogue.GetRecipe("six"), nullptr, &bag);
        most = container.CalcMaxQuantity();
        container.SetQuantity(most);
        container.QuickFill();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["quick_fill_max_quantity_ms"] = spent.count() / static_cast<double>(state.iterations());
    // The figure counts only if the last pass filled the places and reached the container's own
    // upper limit; a smaller bag would make the fill cheaper and the result misleading.
    if (container.State != CraftSlotContainer::CraftState::ReadyToCraft || most != CraftSlotContainer::MaxQuantity)
        state.SkipWithError("the places are not full");
}
BENCHMARK(QuickFillSixSlots)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvish

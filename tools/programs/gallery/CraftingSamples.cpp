// Shows the recipe selector over the tables' whole catalogue, unlocked, with a few entries liked and new, and a bag
// that holds some of the rope's fibres.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/structures/Building.h"
#include "offline/world/Cheats.h"
#include "ui/framework/popups/preview/ModelPreviewPopup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/crafting/ItemWindowProgressGauge.h"
#include "ui/screens/crafting/RecipeFilterWidget.h"
#include "ui/screens/crafting/RecipeListWidget.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Tarvish::Gallery {

namespace {

using Kind = Crafting::CategoryItem::Kind;

void UnlockCatalogue(int fibres = 2) {
    Yaml::Util::Loader::Load();
    auto system = RecipeSystem::Instance();
    system->BuildCatalogue();
    Messages::Recipes recipes;
    system->RecipeContainer().EnumerateRecipes([&](Crafting::Recipe& recipe) { recipes.Ids.push_back(recipe.Id); });
    recipes.LikedRecipeIds = {"rope", "plank"};
    recipes.NewRecipeIds = {"fabric"};
    Messages::ArtifactBlueprints blueprints;
    system->RecipeContainer().EnumerateBlueprints(
        [&](Building::Blueprint& blueprint) { blueprints.Ids.push_back(blueprint.Id); });
    blueprints.NewBlueprintIds = {blueprints.Ids.front()};
    Connections::Frontend().Handle(recipes);
    Connections::Frontend().Handle(blueprints);

    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    bag.Items.clear();
    bag.State = Inventory::InventoryState::Loaded;
    // As the local server makes them, so that they carry their names and durability.
    for (int index = 0; index < fibres; ++index) {
        auto reed = Offline::Cheats::MakeItem("reed", 1);
        reed->Id = "reed_" + std::to_string(index);
        bag.Items.push_back(std::make_shared<ItemData>(*reed));
    }
}

void Show(Node& screen, Kind type, const std::string& id, const std::string& search = {}) {
    UnlockCatalogue();
    auto& selector = *screen.Get<RecipeSelectorGroup>();
    if (id.empty())
        selector.ResetCategories(true);
    else
        selector.Open(type, id);
    if (!search.empty()) {
        selector.RecipeList()->Filter()->SetSearchText(search);
        selector.RecipeList()->Filter()->SearchTextSubmitted.Raise();
    }
}

/// Answers the crafting screen's estimates as the server would, while it lives.
class EstimateServer final : public Network::IConnectionHook {
public:
    std::optional<Messages::CraftEstimationInfo> Craft;
    std::optional<Messages::BuildEstimation> Build;

    EstimateServer() { Connections::Frontend().AddHook(this); }
    ~EstimateServer() { Connections::Frontend().RemoveHook(this); }
    EstimateServer(const EstimateServer&) = delete;

private:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (Craft && msg.As<Messages::EstimateCraft>()) connection.PushPacket(*Craft, sequence);
        if (Build && (msg.As<Messages::EstimateBuild>() || msg.As<Messages::EstimateRemodeling>()))
            connection.PushPacket(*Build, sequence);
        return true;
    }
};

/// The rope's screen with some fibres chosen; `ready` fills it for two units and shows the server's estimate.
void ShowCraft(Node& screen, bool ready) {
    EstimateServer server;
    server.Craft = Messages::CraftEstimationInfo{
        .CraftLevel = 3,
        .CraftEstimation = Messages::CraftEstimation{
            .PrototypeId = "rope", .Level = 4, .Tags = {{"rope", 2}}, .SuccessRate = 0.92f, .GreatSuccessRate = 0.08f}};
    UnlockCatalogue(ready ? 7 : 5);
    auto& craft = *screen.Get<CraftGroupBase>();
    craft.Open(*RecipeSystem::GetRecipe("rope"), nullptr, false);
    auto& container = CraftSystem::Instance()->SlotContainer();
    const auto candidates = container.Candidates(0);
    container.GetSlotInfo(0)->SetSelectedItems({candidates.at(0), candidates.at(1)});
    if (ready) {
        container.SetQuantity(2);
        container.QuickFill();
    }
    craft.Refresh();
}

/// Three ropes under way, as the crafting screen's confirm leaves them: the screen closed, and the crafting gauge
/// showing the materials of the unit being made.
void ShowCrafting(Node& gauges) {
    auto& craft = *Ref(UIManager::FindScript<CraftGroupBase>());
    UnlockCatalogue(9);
    craft.Open(*RecipeSystem::GetRecipe("rope"), nullptr, false);
    auto& crafts = *CraftSystem::Instance();
    auto& container = crafts.SlotContainer();
    container.SetQuantity(3);
    container.QuickFill();
    craft.Refresh();
    crafts.Craft();
    craft.Close();
    // The game makes the crafting timer as the island loads, which the gallery never does; this one stands for it.
    static Logic::Timer::PredictTimer timer(GameManager::PlayerId, "item_crafting");
    timer.Play(12);
    crafts.CraftingTimerStarted.Raise(&timer);
    Frame::Step(0.6);
    auto* gauge = gauges.GetInChildren<ItemWindowProgressGauge>();
    if (!gauge) throw std::runtime_error("no crafting gauge");
    // Where the player would stand; the gallery has nobody for it to follow.
    gauge->GetNode()->SetLocalPosition({0, 0, 0});
    Frame::Step(0.1);
}

/// A modular house, which a player able to build large ones may size before laying it out.
void ShowSizedBlueprint(Node& screen) {
    UnlockCatalogue();
    Messages::Statistics statistics{.Level = 20};
    statistics.DerivedsAbilities[Shared::Ability::Derived::MaxModularSize] = 4;
    Connections::Frontend().Handle(statistics);
    Show(screen, Kind::Building, "house_modular");
}

void Give(const std::string& prototype, int count) {
    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    for (int index = 0; index < count; ++index) {
        auto item = Offline::Cheats::MakeItem(prototype, 1 + index % 3);
        item->Id = prototype + "_" + std::to_string(index);
        bag.Items.push_back(std::make_shared<ItemData>(*item));
    }
}

Messages::ArtifactPreview TentPreview();

/// A structure of two by two tiles where the crafting screen's container can find it.
Artifact& Place(const std::string& entityId, const std::string& blueprintId) {
    auto* artifact = Node::Create("Site")->Add<Artifact>();
    artifact->EntityId = entityId;
    artifact->BlueprintId = blueprintId;
    artifact->Size = {2, 2};
    return *artifact;
}

/// A tent's building site, which already holds two of its logs; `ready` fills the rest and shows the estimate.
void ShowBuild(Node& screen, bool ready) {
    EstimateServer server;
    server.Build = Messages::BuildEstimation{
        .Level = 3, .Durability = 420, .Tags = {{"wood", 2}}, .ArtifactPreview = TentPreview()};
    if (ready) LoadModels();
    UnlockCatalogue(0);
    Give("log", 2);
    Give("leaf", 8);
    Give("rope", 2);
    auto& container = BuildSystem::Instance()->SlotContainer();
    container.Set(&Place("site-1", "tent"), RecipeSystem::GetBlueprint("tent"),
                  &InventorySystem::Instance()->PlayerItemList());
    container.SetPrevMaterial({{"wood",
                                {Messages::Item{.Id = "held-0", .Prototype = "log", .Level = 1},
                                 Messages::Item{.Id = "held-1", .Prototype = "log", .Level = 1}}}});
    if (ready) container.QuickFill();
    container.SetCurrentSlotIndex(ready ? 1 : 0);
    auto& craft = *screen.Get<CraftGroupBase>();
    craft.Open(container, {}, {}, {});
    if (ready) AwaitModel(screen.Find("Content/Result/Head/Icon/Model"));
}

/// The walls of a standing house of level 4 remodelled, every material chosen and the server's preview shown.
void ShowRemodel(Node& screen) {
    LoadModels();
    UnlockCatalogue(0);
    Give("log", 6);
    Give("leaf", 8);
    Give("rope", 4);
    Give("stone", 6);
    Give("hammer_stone", 1);
    Artifact& house = Place("house-1", "house_modular");
    house.ArtifactState.Level = 4;
    house.ArtifactState.Durability = Gauge::Constant(400, 0, 380);
    const auto* parts = RecipeSystem::GetRemodelings("house_modular");
    if (!parts || !parts->contains("wall")) throw std::runtime_error("the house has no walls to remodel");
    auto& container = BuildSystem::Instance()->SlotContainer();
    container.Set(&house, parts->at("wall").get(), &InventorySystem::Instance()->PlayerItemList());
    container.QuickFill();
    EstimateServer server;
    server.Build = Messages::BuildEstimation{
        .Level = 4,
        .ArtifactPreview = {
            .Size = {2, 2}, .Display = Yaml::BlueprintDict::GetDefaultDisplay("house_modular"), .IsModular = true}};
    screen.Get<CraftGroupBase>()->Open(container, {}, {}, {});
    AwaitModel(screen.Find("Content/Result/Head/Icon/Model"));
}

/// The tent as the server's estimate shows it.
Messages::ArtifactPreview TentPreview() {
    return {.Size = {2, 2}, .Display = Yaml::BlueprintDict::GetDefaultDisplay("tent")};
}

void ShowTentPreview(Node& popup) {
    LoadModels();
    popup.Get<ModelPreviewPopup>()->Show(TentPreview(), L10N::T::_("미리보기"));
    AwaitModel(popup.Find("Content/Stage/Model"));
}

const bool registered =
    AddSample("Popup/ModelPreviewPopup", ShowTentPreview) &&
    AddSample("ui/screens/crafting/RecipeSelectorGroup", ShowSizedBlueprint, "sized_blueprint") &&
    AddSample("ui/screens/hud/gauges/ProgressGaugeGroup", ShowCrafting, "crafting") &&
    AddSample(
        "ui/screens/crafting/CraftGroup", [](Node& screen) { ShowBuild(screen, false); }, "site") &&
    AddSample(
        "ui/screens/crafting/CraftGroup", [](Node& screen) { ShowBuild(screen, true); }, "building") &&
    AddSample("ui/screens/crafting/CraftGroup", ShowRemodel, "remodel") &&
    AddSample(
        "ui/screens/crafting/CraftGroup", [](Node& screen) { ShowCraft(screen, false); }, "choosing") &&
    AddSample(
        "ui/screens/crafting/CraftGroup", [](Node& screen) { ShowCraft(screen, true); }, "ready") &&
    AddSample(
        "ui/screens/crafting/RecipeSelectorGroup", [](Node& screen) { Show(screen, Kind::None, ""); }, "whole") &&
    AddSample(
        "ui/screens/crafting/RecipeSelectorGroup", [](Node& screen) { Show(screen, Kind::Crafting, "rope"); },
        "recipe") &&
    AddSample(
        "ui/screens/crafting/RecipeSelectorGroup", [](Node& screen) { Show(screen, Kind::Building, "house_modular"); },
        "blueprint") &&
    AddSample(
        "ui/screens/crafting/RecipeSelectorGroup", [](Node& screen) { Show(screen, Kind::None, "", "zzzz"); },
        "nothing_found");

} // namespace

} // namespace Tarvish::Gallery

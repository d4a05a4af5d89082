// The tech-support screen of a tech bench: nothing chosen, a knife without an estimate, an axe with one and its
// materials, and a bag without any reformed item; the estimate popup before and after an estimate, with a lock; and
// the list of tags that tech support changes.
#include "Samples.h"

#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportTarget.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "net/messages/items/TechSupport.h"
#include "net/messages/structures/Artifacts.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePopup.h"
#include "ui/screens/techsupport/TechSupportGroup.h"
#include "ui/screens/techsupport/TechSupportListPopup.h"
#include "ui/screens/techsupport/TechSupportTag.h"

namespace Tarvish::Gallery {

namespace {

using Rareness = Shared::Item::TagLevelRareness;

// The id that joins the pieces of a sample: PlaceBench registers the bench under it, and the
// tech-support screen, the estimate popup and the crafting screen are then handed the same id.
constexpr const char* BenchId = "gallery-tech-bench";

// Builds an item by filling a message record and setting it on a new ItemData. Size, durability
// and the weapon tag are the same for each item made here, so a caller that needs others sets a
// second record on the result, as ShowCraft does for its stone.
std::shared_ptr<ItemData> Item(std::string id, std::string prototype, std::string name, int level,
                               std::vector<Messages::ReformSlot> reform, bool tradable) {
    Messages::Item record;
    record.Id = std::move(id);
    // Reads the prototype before the next line moves it away: "knife_stone" gives
    // "icon_item_knife_stone". With the two lines swapped, the icon would be built from a
    // moved-from string.
    record.Icon = "icon_item_" + prototype;
    record.Prototype = std::move(prototype);
    // The Korean name is a source text, looked up on each call, so it comes out in the locale set
    // at that moment.
    record.Name = L10N::T::_(name);
    record.Level = level;
    record.Size = 2;
    record.Tradable = tradable;
    record.Durability = Gauge::Constant(100, 0, 88);
    record.Tags = {{"weapon", 3}};
    record.ReformSlots = std::move(reform);
    auto item = std::make_shared<ItemData>();
    item->Set(record);
    return item;
}

// The order matters: ShowEstimatePopup and ShowCraft take the knife as index 0 and the axe as
// index 1. Each item has a single reform slot with index 0, the number under which the samples
// file their estimates. Every call makes new items, so nothing done to them in one sample carries
// over to the next.
std::vector<std::shared_ptr<ItemData>> Bag() {
    return {Item("gallery-knife", "knife_stone", "돌칼", 12,
                 {{.Index = 0,
                   .RecipeId = "reform_sharpen",
                   .Tags = {{"sharp", 2}, {"sturdy", 3}},
                   .TagRareness = {{"sharp", Rareness::Normal}, {"sturdy", Rareness::Bad}}}},
                 true),
            Item("gallery-axe", "axe_stone", "돌도끼", 8,
                 {{.Index = 0,
                   .RecipeId = "reform_balance",
                   .Tags = {{"sturdy", 2}, {"heavy", 3}},
                   .Decorator = L10N::T::_("가벼운"),
                   .TagRareness = {{"sturdy", Rareness::Rare}}}},
                 false)};
}

// Uses the recipe and the tags of the axe's own slot with other levels, so that one tag rises
// (sturdy 2 to 4) and one falls (heavy 3 to 1). The expiry is reckoned from the server time at the
// call, 2 * 3600 + 900 = 8100 ahead, so the time left does not depend on when the sample runs.
Messages::TechSupportEstimate AxeEstimate() {
    return {.Index = 0,
            .RecipeId = "reform_balance",
            .Tags = {{"sturdy", 4}, {"heavy", 1}},
            .TagRareness = {{"sturdy", Rareness::SuperRare}, {"heavy", Rareness::Normal}},
            .ValidUntil = Connections::Frontend().GetPredictedServerTime() + 2 * 3600 + 900};
}

// Can be called repeatedly: the tables and the cluster mode are set each time, but a bench already
// registered under BenchId is kept and not added twice. The tables are loaded first, as the
// blueprint's default display is looked up further down.
void PlaceBench() {
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    if (ArtifactManager::Instance()->Find(BenchId)) return;
    Messages::AppearArtifact bench{.EntityId = BenchId, .EntityType = 6130, .IsAlive = true, .Tile = {6, 6}};
    bench.Display = Yaml::BlueprintDict::GetDefaultDisplay("tech_workbench");
    // This replaces the whole display, so its entity id has to be filled in afterwards.
    bench.Display.EntityId = bench.EntityId;
    bench.States.EntityId = bench.EntityId;
    bench.States.BuildingState = Shared::Building::BuildingState::Completed;
    ArtifactManager::Instance()->AddArtifact(bench);
}

// Advances the scene in steps of 0.05, so Frames(2) covers 0.1 and Frames(12) covers 0.6.
void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame::Step(0.05);
}

/// Takes the screen's request for estimates as a server would, which answers it on the connection's handler; without
/// it the studio's unconnected client refuses the request at once and the screen gives up.
class EstimatesAsked final : public Network::IConnectionHook {
public:
    // True only for the request for estimates; for any other message the cast gives null and the
    // result is false.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        return msg.As<Messages::GetTechSupportEstimates>() != nullptr;
    }
};

/// The screen opened on the bench with that bag; the server's estimates come at once; then that item chosen.
void ShowScreen(Node& screen, std::vector<std::shared_ptr<ItemData>> bag, const std::string& chosen) {
    // The bench and the bag must be in place before the group opens, since Open is given nothing
    // but the bench's id.
    PlaceBench();
    InventorySystem::Instance()->PlayerInventory().Items = std::move(bag);
    auto& group = *screen.Get<UI::TechSupportGroup>();
    EstimatesAsked asked;
    // The connection is given the address of a local, so the hook has to come off before this
    // function returns. It is in place only while Open runs.
    Connections::Frontend().AddHook(&asked);
    group.Open(BenchId);
    Connections::Frontend().RemoveHook(&asked);
    Frames(2);
    Messages::TechSupportEstimates estimates;
    // Estimates are keyed by item id, then by reform slot index. The knife's entry holds no
    // estimate and a count of 0, the axe's holds one and a count of 2.
    estimates.Estimates["gallery-knife"][0] = {.RequestCount = 0};
    estimates.Estimates["gallery-axe"][0] = {.Estimate = AxeEstimate(), .RequestCount = 2};
    // The answer is delivered only if the system has asked about at least one item.
    if (TechSupportSystem::Instance()->AskedItemIds().size() > 0) Connections::Frontend().Handle(estimates);
    Frames(2);
    // Chosen only after the estimates have been handled and two frames have run. An empty id
    // leaves nothing selected, as in the "choose" and "no_items" samples.
    if (!chosen.empty()) group.Items().SelectItem(chosen, true, false);
    Frames(12);
}

// The flag decides both the item and the answer: with an estimate it is the axe at index 1,
// without one the knife at index 0 and an empty set of estimates.
void ShowEstimatePopup(Node& node, bool withEstimate) {
    PlaceBench();
    InventorySystem::Instance()->PlayerInventory().Items = Bag();
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    Messages::TechSupportEstimates estimates;
    if (withEstimate) estimates.Estimates["gallery-axe"][0] = {.Estimate = AxeEstimate(), .RequestCount = 2};
    Connections::Frontend().Handle(estimates);
    auto& popup = *node.Get<UI::Popup::TechSupportEstimatePopup>();
    popup.Set({.EntityId = BenchId, .Tile = {6, 6}}, {.Item = items[withEstimate ? 1 : 0], .ReformSlotIndex = 0});
    popup.Show();
    // The popup gets its frames before the first row is used below; the knife's slot has two tags.
    Frames(4);
    // The player has locked the first tag.
    if (!withEstimate) popup.Rows()[0]->LockButtonClicked.Raise(*popup.Rows()[0]);
    Frames(8);
}

/// The crafting screen carrying the axe's tech support out, its stone chosen, the estimate's tags expected.
void ShowCraft(Node& screen) {
    PlaceBench();
    auto bag = Bag();
    // Item gives the stone size 2 and a weapon tag, so a second record with the same id is set
    // over it, with size 1 and the tag stone 1.
    auto stone = Item("gallery-stone", "stone", "돌", 1, {}, false);
    Messages::Item record;
    record.Id = "gallery-stone";
    record.Prototype = "stone";
    record.Icon = "icon_item_stone";
    record.Name = L10N::T::_("돌");
    record.Level = 1;
    record.Size = 1;
    record.Tags = {{"stone", 1}};
    stone->Set(record);
    bag.push_back(stone);
    // Copied and not moved, because bag[1] is still read below. The pointers are shared, so the
    // craft target is the very axe that lies in the inventory.
    InventorySystem::Instance()->PlayerInventory().Items = bag;
    RecipeSystem::Instance();
    Messages::TechSupportEstimates estimates;
    estimates.Estimates["gallery-axe"][0] = {.Estimate = AxeEstimate(), .RequestCount = 2};
    Connections::Frontend().Handle(estimates);
    // Takes the recipe of the axe's only slot. It is dereferenced below, so it must be found among
    // the tables that PlaceBench loaded.
    auto* recipe = TechSupportSystem::GetReformRecipe(bag[1]->ReformSlots().front());
    auto& craft = *screen.Get<CraftGroupBase>();
    // The 0 is the reform slot's index, the same under which the estimate was filed above.
    craft.Open(*recipe, ArtifactManager::Instance()->Find(BenchId), true, Crafting::TechSupportTarget{bag[1], 0});
    Frames(12);
}

// Registers the samples while the program's static objects are initialised. The calls are chained
// with &&, so each must return true for the next to run. The last argument tells apart samples
// that share a template.
const bool registered =
    AddSample("ui/screens/crafting/CraftGroup", ShowCraft, "tech_support") &&
    AddEntrySample(
        "ui/screens/techsupport/TechSupportGroup", [](Node& screen) { ShowScreen(screen, Bag(), ""); }, "choose") &&
    AddEntrySample(
        "ui/screens/techsupport/TechSupportGroup", [](Node& screen) { ShowScreen(screen, Bag(), "gallery-knife"); },
        "no_estimate") &&
    AddEntrySample(
        "ui/screens/techsupport/TechSupportGroup", [](Node& screen) { ShowScreen(screen, Bag(), "gallery-axe"); },
        "estimate") &&
    AddEntrySample(
        "ui/screens/techsupport/TechSupportGroup", [](Node& screen) { ShowScreen(screen, {}, ""); }, "no_items") &&
    AddSample(
        "Popup/TechSupportEstimatePopup", [](Node& node) { ShowEstimatePopup(node, false); }, "locked") &&
    AddSample(
        "Popup/TechSupportEstimatePopup", [](Node& node) { ShowEstimatePopup(node, true); }, "estimate") &&
    AddSample("Popup/TechSupportListPopup",
              [](Node& node) {
                  // This popup is given no item or bench, so the tables are loaded directly and
                  // not through PlaceBench.
                  Yaml::Util::Loader::Load();
                  node.Get<UI::Popup::TechSupportListPopup>()->Show();
              }) &&
    AddSample(
        "Popup/CardNewsPopup",
        [](Node& node) {
            // Comes before the cards are loaded.
            AssetBundleManager::Instance()->Initialize();
            auto& cards = *node.Get<CardNewsPopup>();
            // A failed load throws before Show, so missing cards are reported as an error and not
            // shown as an empty popup.
            if (!cards.Load(UI::TechSupportEstimatePageWidget::HelpCardNews))
                throw std::runtime_error("The tech support's help cards are missing");
            cards.Show();
            Frames(10);
        },
        "techsupport_help");

} // namespace

} // namespace Tarvish::Gallery

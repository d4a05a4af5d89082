/*
 * Owns the catalogue of recipes and blueprints, keeps it in step with the tables and the server,
 * and answers what the player can make at the moment. OnAwake registers the handlers and builds
 * the catalogue; a reload of the tables builds a new one, to which the server's last lists are
 * applied again. The tracked recipe is kept as an id, from which its card on the to-do list is
 * made anew when needed. For recipes that need a workbench, CanCraftNow relies on what
 * RefreshNearWorkbenches last collected, so that has to run first.
 */
#include "logic/crafting/RecipeSystem.h"

#include "world/terrain/DataHelper.h"

#include "data/constants/Constants.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/maths/BipartiteMatching.h"
#include "data/items/Recipes.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Recipes.h"
#include "ui/screens/crafting/ItemSlotsTodoCollection.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(RecipeSystem);

namespace {

constexpr std::string_view TrackingKey = "TrackingRecipe";
/// How far from the player a structure counts as a workbench at hand.
constexpr float NearWorkbenchDistance = 1200;

} // namespace

void RecipeSystem::SetTrackingTarget(const std::string& id) {
    // Setting the id already tracked does nothing, neither a save nor an event. Otherwise the card
    // is replaced before the event, so listeners find it in its new state. An empty id ends the
    // tracking.
    if (id == _trackingTarget) return;
    _trackingTarget = id;
    Preferences::SetString(TrackingKey, id, Preferences::Level::Player);
    SetTrackingToDo();
    TrackingTargetChanged.Raise();
}

void RecipeSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::Recipes>(this, &RecipeSystem::OnRecipes);
    frontend.On<Messages::ArtifactBlueprints>(this, &RecipeSystem::OnBlueprints);
    // The list handlers write into the container, so it has to exist before the first answer
    // arrives. YamlLoaded builds it again.
    BuildCatalogue();
    if (GameManager::HasInstance()) {
        // Loading the scene reads back just the saved id; the card comes from SetTrackingToDo once
        // the game is ready.
        GameManager::Instance()->MainSceneLoaded.Add(
            this, [this] { _trackingTarget = Preferences::GetString(TrackingKey, {}, Preferences::Level::Player); });
        GameManager::Instance()->YamlLoaded.Add(this, &RecipeSystem::BuildCatalogue);
        GameManager::Instance()->AddOnReady(this, &RecipeSystem::RequestLists);
        GameManager::Instance()->AddOnReady(this, &RecipeSystem::SetTrackingToDo);
    }
    if (auto inventory = InventorySystem::Instance())
        inventory->PlayerInventoryUpdated.Add(this, &RecipeSystem::RefreshTrackingToDo);
}

void RecipeSystem::SetTrackingToDo() {
    using Logic::PlayGuide::ToDoListSystem;
    if (!ToDoListSystem::HasInstance()) return;
    ToDoListSystem& list = *ToDoListSystem::Instance();
    // At once both ways: a card queued to leave would still hold its key, and tracking the same recipe again
    // meanwhile would bring no card back.
    if (_trackingToDo) list.Remove(std::exchange(_trackingToDo, nullptr), true);
    // Before the game is ready no card is made; the ready callback from OnAwake calls this again.
    if (_trackingTarget.empty() || !GameManager::IsReady) return;
    // A recipe wins over a blueprint with the same id, and an id found in neither leaves no card.
    if (const Crafting::Recipe* recipe = GetRecipe(_trackingTarget))
        _trackingToDo = std::make_shared<RecipeTodoCollection>(*recipe);
    else if (const Building::Blueprint* blueprint = GetBlueprint(_trackingTarget))
        _trackingToDo = std::make_shared<BlueprintTodoCollection>(*blueprint);
    if (_trackingToDo) list.Add(_trackingToDo, true);
}

void RecipeSystem::RefreshTrackingToDo() {
    using Logic::PlayGuide::ToDoListSystem;
    if (_trackingToDo && _trackingToDo->Refresh() && ToDoListSystem::HasInstance())
        ToDoListSystem::Instance()->SetUpdated(_trackingToDo, false);
}

RecipeSystem::RecipeSystem() = default;
RecipeSystem::~RecipeSystem() = default;

void RecipeSystem::BuildCatalogue() {
    // A craft being put together holds a recipe of the old catalogue, which goes now: it takes the new one of its id.
    CraftSlotContainer* craft = CraftSystem::HasInstance() ? &CraftSystem::Instance()->SlotContainer() : nullptr;
    // The id is copied as text, since the recipe it is read from goes with the old container.
    const std::string crafting = craft && craft->Recipe ? craft->Recipe->Id : std::string();
    _container = std::make_unique<Crafting::RecipeContainer>();
    _container->InitRecipes(Yaml::RecipeDict::All());
    _container->InitBlueprints(Yaml::BlueprintDict::All(), Yaml::ArtifactPrototypeDict::All());
    // Natural objects are placed only where the island is the player's own to shape.
    if (GameManager::ClusterMode == ClusterMode::Editable)
        _container->InitAbstractNaturalBlueprint(&DataHelper::GetBiomeSpriteInfos());
    _container->InitNotifications();
    Badge.BeginSetting();
    Badge.ClearChild();
    Badge.AddChildOf(_container.get());
    Badge.EndSetting();
    _remodelings = std::make_unique<Building::RemodelingBlueprints>();
    _remodelings->Initialize();
    if (!crafting.empty()) craft->TakeRecipeAgain(GetRecipe(crafting));
    RecipeItemsUpdated.Raise(RecipeType::None);
    // The new container has not had the server's lists yet, so the last answers are replayed
    // without asking again. Each replay raises RecipeItemsUpdated for its own kind, after the
    // general one above.
    if (_lastRecipes) OnRecipes(*_lastRecipes);
    if (_lastBlueprints) OnBlueprints(*_lastBlueprints);
    // The card held entries of the old catalogue.
    if (_trackingToDo) SetTrackingToDo();
}

void RecipeSystem::RequestLists() {
    Connections::Frontend().Send(Messages::GetRecipes{});
    Connections::Frontend().Send(Messages::GetArtifactBlueprints{});
}

void RecipeSystem::OnRecipes(const Messages::Recipes& recipes) {
    // BuildCatalogue passes in the stored message itself. Replacing it then would destroy the
    // object that the lines below still read, so the addresses are compared first.
    if (_lastRecipes.get() != &recipes) _lastRecipes = std::make_unique<Messages::Recipes>(recipes);
    _container->SetAvailableList(&recipes.Ids, &recipes.NewRecipeIds, RecipeType::Crafting);
    _container->SetLikeList(&recipes.LikedRecipeIds, RecipeType::Crafting);
    RecipeItemsUpdated.Raise(RecipeType::Crafting);
}

void RecipeSystem::OnBlueprints(const Messages::ArtifactBlueprints& blueprints) {
    if (_lastBlueprints.get() != &blueprints)
        _lastBlueprints = std::make_unique<Messages::ArtifactBlueprints>(blueprints);
    _container->SetAvailableList(&blueprints.Ids, &blueprints.NewBlueprintIds, RecipeType::Building);
    _container->SetLikeList(&blueprints.LikedBlueprintIds, RecipeType::Building);
    RecipeItemsUpdated.Raise(RecipeType::Building);
}

// The recipe belongs to the present catalogue and goes with it at the next BuildCatalogue, so code
// that remembers one for longer should keep its id. Null without the system or for an unknown id.
Crafting::Recipe* RecipeSystem::GetRecipe(std::string_view id) {
    return HasInstance() ? Instance()->_container->GetRecipe(id) : nullptr;
}

namespace {

Crafting::Recipe* ChannelRecipe(const OrderedMap<Shared::Item::ColorChannel, std::string>& ids,
                                Shared::Item::ColorChannel channel) {
    // Channels 0 to 2 are looked up; -1 or 3 gives null at once. A channel without an entry, or
    // whose id the catalogue lacks, gives null as well.
    if (static_cast<int>(channel) < 0 || static_cast<int>(channel) > 2) return nullptr;
    const auto found = ids.find(channel);
    return found != ids.end() ? RecipeSystem::GetRecipe(found->second) : nullptr;
}

} // namespace

Crafting::Recipe* RecipeSystem::GetDyeingRecipe(Shared::Item::ColorChannel channel) {
    return ChannelRecipe(Yaml::Constants::Instance()->Item.DyeRecipe, channel);
}

Crafting::Recipe* RecipeSystem::GetBleachingRecipe(Shared::Item::ColorChannel channel) {
    return ChannelRecipe(Yaml::Constants::Instance()->Item.BleachRecipe, channel);
}

Building::Blueprint* RecipeSystem::GetBlueprint(std::string_view id) {
    return HasInstance() ? Instance()->_container->GetBlueprint(id) : nullptr;
}

const OrderedMap<std::string, std::shared_ptr<Building::Blueprint>>*
RecipeSystem::GetRemodelings(const std::string& id) {
    const RecipeSystem* system = HasInstance() ? Instance() : nullptr;
    return system && system->_remodelings ? system->_remodelings->Get(id) : nullptr;
}

Crafting::CategoryItem* RecipeSystem::GetCategoryItem(RecipeType type, std::string_view id) {
    if (type == RecipeType::Crafting) return GetRecipe(id);
    if (type == RecipeType::Building) return GetBlueprint(id);
    // Any other type searches both kinds, recipes first, so a blueprint is returned when no recipe
    // has the id.
    if (Crafting::CategoryItem* recipe = GetRecipe(id)) return recipe;
    return GetBlueprint(id);
}

// The cheap refusals come first: a locked entry, then a locked recipe in the chain. Online, a
// recipe that needs a workbench must then find a valid one nearby, and both kinds need the
// materials and tool for one unit.
bool RecipeSystem::CanCraftNow(const Crafting::CategoryItem& item) {
    if (!item.Available) return false;
    const auto* recipe = dynamic_cast<const Crafting::Recipe*>(&item);
    if (recipe && !recipe->HasRequiredRecipe()) return false;
    // Without the online service nothing is spent, so anything unlocked can be made.
    if (GameManager::ClusterMode != ClusterMode::Online) return true;
    std::vector<int> counts;
    if (!recipe) {
        const auto* blueprint = dynamic_cast<const Building::Blueprint*>(&item);
        // The temporary slot list lives until the whole expression ends, so the pointers into it
        // hold for the call.
        return blueprint &&
               HasMaterials(BlueprintSlots(blueprint->Id).Pointers(), 1, counts, &blueprint->AllowedToolTag);
    }
    // A workbench may have gone since it was collected, which leaves an empty reference; that one
    // counts as no workbench.
    if (recipe->HasRequiredWorkbench() && HasInstance() &&
        std::ranges::none_of(Instance()->_nearWorkbenches,
                             [&](const Ref<Artifact>& near) { return near && recipe->IsValidWorkbench(near.Get()); }))
        return false;
    std::vector<const ItemSlot*> slots;
    for (const auto& slot : recipe->Slots) slots.push_back(&slot);
    return HasMaterials(slots, 1, counts, recipe->HasRequiredTool() ? &recipe->AllowedTool : nullptr);
}

RecipeSystem::SlotList RecipeSystem::BlueprintSlots(const std::string& blueprintId) {
    SlotList list;
    const Yaml::Blueprint* row = Yaml::BlueprintDict::Get(blueprintId);
    if (!row) return list;
    for (const Yaml::BlueprintSlot& source : row->slots) {
        ItemSlot& slot = list.Slots.emplace_back();
        slot.Id = source.slot_id;
        slot.Name = source.slot_name;
        slot.Count = source.count;
        slot.AllowedTags = OrTagFilter(&source.required_tags);
        slot.AllowedMaterials = OrTagFilter(&source.required_materials);
        slot.RequiredLevel = OrTagFilter::GetLevelFromFirstTag(&slot.AllowedTags, &slot.AllowedMaterials);
        slot.SlotSourceInfos = source.source_info;
    }
    return list;
}

// Counting slot by slot could promise one item to two slots, so units are matched to items, with
// each entry of the item list used at most once. With slots of 2 and 1 units and a quantity of 3,
// keys 0 to 5 and 6 to 8 are the units and key 9 is the tool; the answer is true when all 10 find
// an item. counts gets one number per slot, in the order of slots.
bool RecipeSystem::HasMaterials(const std::vector<const ItemSlot*>& slots, int quantity, std::vector<int>& counts,
                                const OrTagFilter* tools, bool* hasTool) {
    // One matcher for every check: they run one at a time and never nest.
    static BipartiteMatching matching;
    static const std::vector<std::shared_ptr<ItemData>> none;
    const auto& items = InventorySystem::HasInstance() ? InventorySystem::Instance()->PlayerItemList() : none;
    matching.Reset();

    // Each unit of a slot is a key linked to every item the slot takes; slots without units get no keys.
    std::vector<std::pair<int, int>> keysOf; // the first key and the number of units, by slot
    int next = 0;
    for (const ItemSlot* slot : slots) {
        const int units = slot->Count * quantity;
        if (units < 1) {
            // A placeholder keeps keysOf in line with slots, so that counts has an entry for this
            // slot too.
            keysOf.emplace_back(-1, 0);
            continue;
        }
        keysOf.emplace_back(next, units);
        for (int item = 0; item < std::ssize(items); ++item) {
            if (!items[item] || !slot->IsSuitableItem(*items[item], false)) continue;
            for (int key = next; key < next + units; ++key) matching.SetLink(key, item);
        }
        next += units;
    }
    const bool wantsTool = tools && tools->Count() > 0;
    const int toolKey = next;
    // The tool takes part in the same matching, under the last key, so one item cannot serve as
    // both the tool and a material. Destroyed items get no link.
    if (wantsTool) {
        ++next;
        for (int item = 0; item < std::ssize(items); ++item) {
            if (items[item] && !items[item]->IsDestroyed() && items[item]->HasTag(tools, false))
                matching.SetLink(toolKey, item);
        }
    }
    const int matched = matching.Match();

    counts.clear();
    for (const auto& [first, units] : keysOf) {
        int count = 0;
        for (int key = first; key < first + units; ++key) count += matching.GetLink(key) >= 0 ? 1 : 0;
        // All keys of a slot have the same links, so the first can stand for the slot when asking
        // what remains. A slot without units has no key to ask about and counts 0.
        counts.push_back(first < 0 ? 0 : count + matching.GetRemainCount(first));
    }
    if (hasTool) *hasTool = !wantsTool || matching.GetLink(toolKey) >= 0;
    return matched >= next;
}

// Looks for the tool alone: the item found may also be one that a slot needs, which HasMaterials
// takes into account. An empty filter passes even without an inventory.
bool RecipeSystem::HasTool(const OrTagFilter& tools) {
    if (tools.Count() == 0) return true;
    if (!InventorySystem::HasInstance()) return false;
    return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                               [&](const auto& item) { return item && item->HasTag(&tools, false); });
}

namespace {

/// The list in the answer is applied by the global handlers first, then the caller hears of it; any other answer
/// changed no list, so the caller hears nothing. Awaited without a caller too, so that a star the server leaves
/// unanswered tells the player.
template <class List>
void AfterLike(Network::ReplyMessageHandlerRegistrar reply, const Owner* owner, Callback<> onSuccess) {
    reply.All(owner, [onSuccess](const Network::Packet& packet) {
        if (packet.Is<List>() && onSuccess) onSuccess();
    });
}

} // namespace

// The star is not changed here: the server answers with a list, which OnRecipes applies before
// onSuccess runs.
void RecipeSystem::LikeRecipe(const std::string& id, bool like, Callback<> onSuccess) {
    AfterLike<Messages::Recipes>(Connections::Frontend().Send(Messages::SetRecipeLike{.RecipeId = id, .Like = like}),
                                 this, std::move(onSuccess));
}

void RecipeSystem::LikeBlueprint(const std::string& id, bool like, Callback<> onSuccess) {
    AfterLike<Messages::ArtifactBlueprints>(
        Connections::Frontend().Send(Messages::SetBlueprintLike{.BlueprintId = id, .Like = like}), this,
        std::move(onSuccess));
}

namespace {

/// A slot that wants something, names what, and takes the item.
bool Takes(const ItemSlot& slot, const ItemData& item) {
    const bool names = slot.AllowedTags.Count() > 0 || slot.AllowedMaterials.Count() > 0;
    // A recipe slot's Count is the table's count_min, so a slot with a minimum of 0, which may
    // stay empty, does not make its recipe match.
    return slot.Count >= 1 && names && slot.IsSuitableItem(item, false);
}

} // namespace

// Lists the unlocked recipes with at least one slot that takes the item, in catalogue order and
// each once. Workbench, tool, quantity and required recipes are not looked at, so CanCraftNow may
// still refuse one. Whatever set held before is dropped.
void RecipeSystem::FillAvailableRecipesByItemData(std::vector<const Crafting::Recipe*>& set,
                                                  const ItemData& item) const {
    set.clear();
    _container->EnumerateRecipes([&](Crafting::Recipe& recipe) {
        if (recipe.Available &&
            std::ranges::any_of(recipe.Slots, [&](const ItemSlot& slot) { return Takes(slot, item); }))
            set.push_back(&recipe);
    });
}

void RecipeSystem::FillAvailableBlueprintsByItemData(std::vector<const Building::Blueprint*>& set,
                                                     const ItemData& item) const {
    set.clear();
    _container->EnumerateBlueprints([&](Building::Blueprint& blueprint) {
        if (blueprint.Available &&
            std::ranges::any_of(blueprint.Slots, [&](const ItemSlot& slot) { return Takes(slot, item); }))
            set.push_back(&blueprint);
    });
}

// A workbench passed in becomes the whole list, however far away the player is. Otherwise each
// structure up to and including the distance is taken, whatever its tags, as IsValidWorkbench
// sorts them out for each recipe. Without a player the list stays empty.
void RecipeSystem::RefreshNearWorkbenches(Artifact* workbench) {
    _nearWorkbenches.clear();
    if (workbench) {
        _nearWorkbenches.emplace_back(workbench);
        return;
    }
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !ArtifactManager::HasInstance()) return;
    const Vector3 at = player->CurrentPosition();
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact && glm::distance(artifact->InteractionPosition(), at) <= NearWorkbenchDistance)
            _nearWorkbenches.emplace_back(artifact);
    }
}

// A recipe that needs no workbench accepts any, so it gets the nearest structure collected. Valid
// ones at 300, 120 and 120 give the second; null means that none was valid.
Artifact* RecipeSystem::FindNearestAvailableWorkbench(const Crafting::Recipe& recipe) const {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    Artifact* nearest = nullptr;
    float best = 0;
    for (const Ref<Artifact>& near : _nearWorkbenches) {
        if (!near || !recipe.IsValidWorkbench(near.Get())) continue;
        // Without a player every distance is 0, and as a later one must be strictly closer to win,
        // the first valid workbench is returned.
        const float distance = player ? glm::distance(near->InteractionPosition(), player->CurrentPosition()) : 0;
        if (!nearest || distance < best) {
            nearest = near.Get();
            best = distance;
        }
    }
    return nearest;
}

} // namespace Tarvish

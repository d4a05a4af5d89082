// Keeps the recipe catalogue: builds it when the tables load, asks the server which recipes and blueprints the player
// has unlocked, liked and not yet seen, and answers the craft screens' questions about one entry.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/items/ItemSlot.h"
#include "logic/notification/NotificationContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class ItemSlotsTodoCollection;

class Artifact;
class OrTagFilter;

namespace Building {
class Blueprint;
class RemodelingBlueprints;
} // namespace Building

namespace Messages {
struct ArtifactBlueprints;
struct Recipes;
} // namespace Messages

class RecipeSystem final : public GameSystem<RecipeSystem> {
    COMPONENT(RecipeSystem, GameSystem)

public:
    using RecipeType = Crafting::CategoryItem::Kind;

    /// Either list came from the server: the unlocked, liked or new entries of that kind may have changed. `None`:
    /// the catalogue was built anew, and entries held from the old one are gone.
    Event<RecipeType> RecipeItemsUpdated;
    /// The menu's badge: that of the catalogue, which outlives a catalogue built anew.
    Notification::Container Badge;

    Crafting::RecipeContainer& RecipeContainer() { return *_container; }

    static Crafting::Recipe* GetRecipe(std::string_view id);
    /// The recipes that dye and bleach a colour channel of an item, as the constants name them; null for another
    /// channel or a recipe that the catalogue lacks.
    static Crafting::Recipe* GetDyeingRecipe(Shared::Item::ColorChannel channel);
    static Crafting::Recipe* GetBleachingRecipe(Shared::Item::ColorChannel channel);
    static Building::Blueprint* GetBlueprint(std::string_view id);
    /// The remodellings of a blueprint, by remodelling id, which for a modular structure is also the category of its
    /// models that each changes; null for none.
    static const OrderedMap<std::string, std::shared_ptr<Building::Blueprint>>* GetRemodelings(const std::string& id);
    /// `None` looks for a recipe first, then a blueprint.
    static Crafting::CategoryItem* GetCategoryItem(RecipeType type, std::string_view id);

    /// Unlocked, with its chain of required recipes; online also its workbench nearby and its materials for one.
    static bool CanCraftNow(const Crafting::CategoryItem& item);

    /// The material places of a blueprint at its smallest size, as item slots.
    struct SlotList {
        std::vector<ItemSlot> Slots;
        std::vector<const ItemSlot*> Pointers() const {
            std::vector<const ItemSlot*> pointers;
            for (const ItemSlot& slot : Slots) pointers.push_back(&slot);
            return pointers;
        }
    };
    static SlotList BlueprintSlots(const std::string& blueprintId);

    /// Whether the player's items fill every unit of every slot for `quantity` units, and the tool when `tools` names
    /// one, no item twice: the units and the items are matched, so an item that two slots (or a slot and the tool)
    /// could take goes where it is needed. `counts` gets, slot by slot, how many items the player could put into it:
    /// the units it was given and the items it takes that nothing else was given.
    static bool HasMaterials(const std::vector<const ItemSlot*>& slots, int quantity, std::vector<int>& counts,
                             const OrTagFilter* tools = nullptr, bool* hasTool = nullptr);
    static bool HasTool(const OrTagFilter& tools);
    /// The unlocked recipes, or blueprints, that have a slot which takes the item; the set is the caller's own.
    void FillAvailableRecipesByItemData(std::vector<const Crafting::Recipe*>& set, const ItemData& item) const;
    void FillAvailableBlueprintsByItemData(std::vector<const Building::Blueprint*>& set, const ItemData& item) const;

    /// The recipe or blueprint pinned to the to-do card; empty for none. It is kept for the character.
    const std::string& TrackingTarget() const { return _trackingTarget; }
    void SetTrackingTarget(const std::string& id);
    Event<> TrackingTargetChanged;

    /// Asks the server to mark or unmark it; the answer is a new list.
    /// Marks a recipe, or a blueprint, as a favourite or not; the answer's list is applied before onSuccess runs.
    void LikeRecipe(const std::string& id, bool like, Callback<> onSuccess = {});
    void LikeBlueprint(const std::string& id, bool like, Callback<> onSuccess = {});

    /// The structures at which the open screens craft: exactly that one when given, else those near the player.
    void RefreshNearWorkbenches(Artifact* workbench);
    const std::vector<Ref<Artifact>>& NearWorkbenches() const { return _nearWorkbenches; }
    /// The suitable one of them nearest to the player, or null.
    Artifact* FindNearestAvailableWorkbench(const Crafting::Recipe& recipe) const;

    /// Rebuilds the catalogue from the loaded tables; the server's lists are applied again.
    void BuildCatalogue();

    RecipeSystem();
    ~RecipeSystem() override;

private:
    void OnAwake() override;
    void RequestLists();
    void OnRecipes(const Messages::Recipes& recipes);
    void OnBlueprints(const Messages::ArtifactBlueprints& blueprints);
    /// Puts the card of the tracked entry on the to-do list in place of the last one.
    void SetTrackingToDo();
    void RefreshTrackingToDo();

    std::unique_ptr<Crafting::RecipeContainer> _container = std::make_unique<Crafting::RecipeContainer>();
    std::unique_ptr<Building::RemodelingBlueprints> _remodelings;
    std::unique_ptr<Messages::Recipes> _lastRecipes;
    std::unique_ptr<Messages::ArtifactBlueprints> _lastBlueprints;
    std::vector<Ref<Artifact>> _nearWorkbenches;
    std::string _trackingTarget;
    std::shared_ptr<ItemSlotsTodoCollection> _trackingToDo;
};

} // namespace Tarvish

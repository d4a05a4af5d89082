// Keeps the recipe catalogue: builds it when the tables load, asks the server which recipes and blueprints the player
// has unlocked, liked and not yet seen, and answers the craft screens' questions about one entry.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "logic/crafting/RecipeContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class ItemSlot;
class OrTagFilter;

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

    Crafting::RecipeContainer& RecipeContainer() { return *_container; }

    static Crafting::Recipe* GetRecipe(std::string_view id);
    static Building::Blueprint* GetBlueprint(std::string_view id);
    /// `None` looks for a recipe first, then a blueprint.
    static Crafting::CategoryItem* GetCategoryItem(RecipeType type, std::string_view id);

    /// Unlocked, and for a recipe its chain of required recipes is too.
    static bool CanCraftNow(const Crafting::CategoryItem& item);

    /// How many of the player's items each slot takes for `quantity` units, each item counted once, slots in order;
    /// true when every slot is full.
    static bool HasMaterials(const std::vector<const ItemSlot*>& slots, int quantity, std::vector<int>& counts);
    static bool HasTool(const OrTagFilter& tools);

    /// Asks the server to mark or unmark it; the answer is a new list.
    void SetLike(RecipeType type, const std::string& id, bool like);

    /// The structures at which the open screens craft: exactly that one when given, else none.
    void RefreshNearWorkbenches(Artifact* workbench);
    const std::vector<Ref<Artifact>>& NearWorkbenches() const { return _nearWorkbenches; }

    /// Rebuilds the catalogue from the loaded tables; the server's lists are applied again.
    void BuildCatalogue();

    RecipeSystem();
    ~RecipeSystem() override;

private:
    void OnAwake() override;
    void RequestLists();
    void OnRecipes(const Messages::Recipes& recipes);
    void OnBlueprints(const Messages::ArtifactBlueprints& blueprints);

    std::unique_ptr<Crafting::RecipeContainer> _container = std::make_unique<Crafting::RecipeContainer>();
    std::unique_ptr<Messages::Recipes> _lastRecipes;
    std::unique_ptr<Messages::ArtifactBlueprints> _lastBlueprints;
    std::vector<Ref<Artifact>> _nearWorkbenches;
};

} // namespace Tarvish

/*
 * Builds the catalogue from the table rows and answers lookups by walking the categories in order.
 * Recipes and blueprints share one list of categories, which GetOrAddCategory extends as ids first
 * turn up, so the order of the build steps also decides the order of the categories. Notifications
 * are linked last, when the categories exist. From then on the server's lists are turned into sets
 * and handed to each category, which marks its own entries.
 */
#include "logic/crafting/RecipeContainer.h"

#include "world/terrain/BiomeSpriteInfo.h"

#include "data/items/Recipes.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"

namespace Tarvish::Crafting {

namespace {

using CraftType = Shared::Item::CraftType;

// The craft type chooses the class and fills the one field that class adds; FillRecipe fills what
// the kinds share. A row of another type gives null, and InitRecipes leaves it out of the
// catalogue.
std::shared_ptr<Recipe> MakeRecipe(const Yaml::Recipe& row) {
    switch (row.type) {
    case CraftType::Craft: {
        auto recipe = std::make_shared<RecipeCraft>();
        recipe->PrototypeId = row.prototype_id;
        return recipe;
    }
    case CraftType::Modify: {
        auto recipe = std::make_shared<RecipeModify>();
        recipe->AddColorRate = row.add_color_rate;
        return recipe;
    }
    case CraftType::Reform: {
        auto recipe = std::make_shared<RecipeReform>();
        recipe->RecipeNameForSlot = row.recipe_name_for_slot;
        return recipe;
    }
    default: return nullptr;
    }
}

// Just the slot with the id "base" can be special. Reform is tested before the deduct flag, so a
// reform row with deduct_modifiable_count set still gets a ReformBase. A base with neither is
// General and is not asked for modifications left.
RecipeSlot::Type SlotTypeOf(const Yaml::Recipe& row, const std::string& slotId) {
    if (slotId != "base") return RecipeSlot::Type::General;
    if (row.type == CraftType::Reform) return RecipeSlot::Type::ReformBase;
    return row.deduct_modifiable_count ? RecipeSlot::Type::ModifyBase : RecipeSlot::Type::General;
}

void FillRecipe(Recipe& recipe, const std::string& id, const Yaml::Recipe& row) {
    recipe.Id = id;
    recipe.Name = row.name;
    recipe.Description = row.description;
    recipe.Count = row.count;
    recipe.DeductModifiableCount = row.deduct_modifiable_count;
    recipe.Icon = row.icon;
    recipe.MinLevel = row.min_level;
    recipe.MaxLevel = row.max_level;
    recipe.Type = row.type;
    recipe.Entrusts = row.entrusts;
    recipe.DurationWait = static_cast<float>(row.duration_wait);
    recipe.Season = row.season;
    recipe.IsSeasonalRegionBounded = row.IsSeasonalRegionBounded;
    recipe.RequiredAbility = row.required_ability;
    recipe.RequiredRecipe = row.required_recipe;
    recipe.Category = row.category;
    recipe.Subcategory = row.subcategory;
    recipe.AllowedTool = OrTagFilter(&row.tool_tags);
    recipe.AllowedWorkbench = OrTagFilter(&row.workbench_tags);
    // Slots are appended, so the recipe must come in fresh; filling it twice would double them.
    for (const Yaml::RecipeSlot& source : row.slots) {
        RecipeSlot& slot = recipe.Slots.emplace_back();
        slot.Name = source.slot_name;
        slot.Id = source.slot_id;
        slot.Count = source.count_min;
        slot.CountMax = source.count_max;
        slot.AllowedTags = OrTagFilter(&source.required_tags);
        slot.AllowedMaterials = OrTagFilter(&source.required_materials);
        // Derived from the two filters, so it has to follow both of them.
        slot.RequiredLevel = OrTagFilter::GetLevelFromFirstTag(&slot.AllowedTags, &slot.AllowedMaterials);
        slot.SlotSourceInfos = source.source_info;
        slot.SlotType = SlotTypeOf(row, source.slot_id);
    }
}

// A null list and an empty one both give an empty set, so the callers pass the difference on
// themselves as a null pointer.
Category::IdSet ToSet(const std::vector<std::string>* ids) {
    return ids ? Category::IdSet(ids->begin(), ids->end()) : Category::IdSet{};
}

} // namespace

// A new category goes to the end of the list. Categories are held by pointer, so the returned
// reference stays good when the list grows later.
Category& RecipeContainer::GetOrAddCategory(const std::string& id) {
    for (const auto& category : _categoryList) {
        if (category->Id == id) return *category;
    }
    return *_categoryList.emplace_back(std::make_unique<Category>(id));
}

void RecipeContainer::InitRecipes(const OrderedMap<std::string, Yaml::Recipe>& recipes) {
    for (const auto& [id, row] : recipes) {
        std::shared_ptr<Recipe> recipe = MakeRecipe(row);
        if (!recipe) continue;
        FillRecipe(*recipe, id, row);
        GetOrAddCategory(recipe->Category).Recipes.push_back(std::move(recipe));
    }
}

void RecipeContainer::InitBlueprints(const OrderedMap<std::string, Yaml::Blueprint>& blueprints,
                                     const OrderedMap<int, Yaml::ArtifactPrototype>& prototypes) {
    for (const auto& [id, row] : blueprints)
        GetOrAddCategory(row.category).Blueprints.push_back(std::make_shared<Building::Blueprint>(id, row));
    // A prototype finds its blueprint by name, so this has to come after the loop that adds the
    // blueprints. A prototype whose name is no blueprint's id is passed over.
    for (const auto& [entityType, prototype] : prototypes) {
        if (Building::Blueprint* blueprint = GetBlueprint(prototype.name))
            blueprint->SetPrototypeInfo(entityType, prototype);
    }
}

void RecipeContainer::InitAbstractNaturalBlueprint(const OrderedMap<int, BiomeSpriteInfo>* sprites) {
    if (!sprites) return;
    for (const auto& [entityType, sprite] : *sprites) {
        if (!sprite.IsCraft) continue;
        auto blueprint = std::make_shared<Building::Blueprint>(sprite);
        GetOrAddCategory(blueprint->Category).Blueprints.push_back(std::move(blueprint));
    }
}

// Earlier children are cleared first, so a second call does not link a category twice.
void RecipeContainer::InitNotifications() {
    _notification.BeginSetting();
    _notification.ClearChild();
    for (const auto& category : _categoryList) {
        category->UpdateNotification();
        _notification.AddChild(category->GetNotification());
    }
    _notification.EndSetting();
}

Recipe* RecipeContainer::GetRecipe(std::string_view id, Category** category) const {
    // Cleared up front, so that a caller who passes category finds null there, not an old value,
    // when nothing matches.
    if (category) *category = nullptr;
    if (id.empty()) return nullptr;
    for (const auto& candidate : _categoryList) {
        for (const auto& recipe : candidate->Recipes) {
            if (recipe->Id != id) continue;
            if (category) *category = candidate.get();
            return recipe.get();
        }
    }
    return nullptr;
}

Building::Blueprint* RecipeContainer::GetBlueprint(std::string_view id, Category** category) const {
    if (category) *category = nullptr;
    for (const auto& candidate : _categoryList) {
        for (const auto& blueprint : candidate->Blueprints) {
            if (blueprint->Id != id) continue;
            if (category) *category = candidate.get();
            return blueprint.get();
        }
    }
    return nullptr;
}

// When several blueprints share an entity type, the first in category order wins.
Building::Blueprint* RecipeContainer::GetBlueprintOfEntityType(int entityType) const {
    for (const auto& category : _categoryList) {
        for (const auto& blueprint : category->Blueprints) {
            if (blueprint->EntityType == entityType) return blueprint.get();
        }
    }
    return nullptr;
}

std::vector<Building::Blueprint*> RecipeContainer::GetAllBlueprints() const {
    std::vector<Building::Blueprint*> all;
    EnumerateBlueprints([&](Building::Blueprint& blueprint) { all.push_back(&blueprint); });
    return all;
}

// The callback runs while the lists are being walked, so it must not add to the catalogue.
void RecipeContainer::EnumerateRecipes(const std::function<void(Recipe&)>& callback) const {
    for (const auto& category : _categoryList) {
        for (const auto& recipe : category->Recipes) callback(*recipe);
    }
}

void RecipeContainer::EnumerateBlueprints(const std::function<void(Building::Blueprint&)>& callback) const {
    for (const auto& category : _categoryList) {
        for (const auto& blueprint : category->Blueprints) callback(*blueprint);
    }
}

// Availability is set in every category before newness, and both passes lie inside the
// notification brackets, the container's outermost and the categories' within. A null list is
// passed on as null, which lets a category tell it from an empty one. The sets last until this
// returns, so a category must not keep the pointers.
void RecipeContainer::SetAvailableList(const std::vector<std::string>* available,
                                       const std::vector<std::string>* newIds, Kind kind) {
    const Category::IdSet availableSet = ToSet(available);
    const Category::IdSet newSet = ToSet(newIds);
    _notification.BeginSetting();
    for (const auto& category : _categoryList) category->GetNotification()->BeginSetting();
    for (const auto& category : _categoryList) category->SetAvailableList(available ? &availableSet : nullptr, kind);
    for (const auto& category : _categoryList) category->SetNewList(newIds ? &newSet : nullptr, kind);
    for (const auto& category : _categoryList) category->GetNotification()->EndSetting();
    _notification.EndSetting();
}

void RecipeContainer::SetLikeList(const std::vector<std::string>* liked, Kind kind) {
    const Category::IdSet likedSet = ToSet(liked);
    for (const auto& category : _categoryList) category->SetLikeList(liked ? &likedSet : nullptr, kind);
}

} // namespace Tarvish::Crafting

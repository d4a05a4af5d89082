/*
 * Turns the material slots of a tracked recipe or blueprint into to-do lines and keeps their
 * counts current. Each card's constructor stores its id, then runs Begin, an Add per slot and End,
 * whose Refresh has the subclass's FillSlotCount gather the numbers and copies them to the lines
 * by position. Lines and SlotCounts must therefore keep the same order. A help click goes through
 * OpenUI to the selector, opened on the stored id.
 */
#include "ui/screens/crafting/ItemSlotsTodoCollection.h"

#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemUtil.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/crafting/slots/SlotInfoPopup.h"

namespace Tarvish {

namespace {

constexpr int CardIconSize = 40;

void OpenSelector(RecipeSystem::RecipeType type, const std::string& id) {
    if (!UIManager::HasInstance()) return;
    if (auto* selector = UIManager::FindScript<RecipeSelectorGroup>()) selector->Open(type, id);
}

} // namespace

bool ItemSlotTodo::OnClicked() {
    if (_slot) SlotInfoPopup::Open(*_slot);
    return true;
}

ItemSlotsTodoCollection::ItemSlotsTodoCollection() {
    // OpenUI is still pure virtual while this constructor runs; binding is fine because the
    // handler runs on a later click, when the subclass is complete.
    SetHelpClicked({this, &ItemSlotsTodoCollection::OnHelpClick});
    IconSize = CardIconSize;
}

void ItemSlotsTodoCollection::Begin() {
    _count = 0;
    ToDoList.clear();
}

void ItemSlotsTodoCollection::Add(const ItemSlot& slot) {
    // The line holds its own copy of the slot, so its popup doesn't depend on the recipe's record
    // living on.
    auto line = std::make_shared<ItemSlotTodo>(slot);
    line->LocalText = slot.Name;
    line->TargetProgress = slot.Count;
    ToDoList.push_back(std::move(line));
    ++_count;
}

// Add a tool after the material slots: Refresh takes a line past the end of SlotCounts for a
// tool's, and its 1 or 0 is measured against the target of 1.
void ItemSlotsTodoCollection::Add(const OrTagFilter& tool) {
    auto line = std::make_shared<ItemSlotTodo>(std::nullopt);
    line->LocalText = ItemUtil::LocalizedTagRequiredMsg(&tool, false);
    line->TargetProgress = 1;
    ToDoList.push_back(std::move(line));
    ++_count;
}

void ItemSlotsTodoCollection::End() {
    if (static_cast<int>(ToDoList.size()) > _count) ToDoList.resize(_count);
    Refresh();
}

bool ItemSlotsTodoCollection::Refresh() {
    FillSlotCount();
    bool changed = false;
    for (std::size_t index = 0; index < ToDoList.size(); ++index) {
        auto& line = *ToDoList[index];
        const int value = index < SlotCounts.size() ? SlotCounts[index] : (HasTool ? 1 : 0);
        if (value == line.CurrentProgress) continue;
        line.CurrentProgress = value;
        // A surplus isn't capped: 7 held of 5 needed shows 7 and completes the line, and a drop to
        // 4 reopens it.
        line.IsCompleted = value >= line.TargetProgress;
        changed = true;
    }
    return changed;
}

RecipeTodoCollection::RecipeTodoCollection(const Crafting::Recipe& recipe) : _recipeId(recipe.Id) {
    SetKey(recipe.Id);
    Title = recipe.Name;
    Icon = recipe.Icon;
    // End already calls FillSlotCount, which looks the recipe up by _recipeId, so the id has to be
    // set before this.
    Begin();
    for (const auto& slot : recipe.Slots) ItemSlotsTodoCollection::Add(static_cast<const ItemSlot&>(slot));
    End();
}

void RecipeTodoCollection::FillSlotCount() {
    // Gone from the new catalogue: the lines keep their counts until the card is taken down.
    const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(_recipeId);
    if (!recipe) return;
    SlotCounts.clear();
    std::vector<const ItemSlot*> slots;
    for (const auto& slot : recipe->Slots) slots.push_back(&slot);
    RecipeSystem::HasMaterials(slots, 1, SlotCounts, recipe->HasRequiredTool() ? &recipe->AllowedTool : nullptr,
                               &HasTool);
}

void RecipeTodoCollection::OpenUI() {
    OpenSelector(RecipeSystem::RecipeType::Crafting, _recipeId);
}

BlueprintTodoCollection::BlueprintTodoCollection(const Building::Blueprint& blueprint) : _blueprintId(blueprint.Id) {
    SetKey(blueprint.Id);
    Title = blueprint.Name;
    Icon = blueprint.Icon;
    Begin();
    for (const ItemSlot& slot : RecipeSystem::BlueprintSlots(blueprint.Id).Slots) ItemSlotsTodoCollection::Add(slot);
    End();
}

void BlueprintTodoCollection::FillSlotCount() {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(_blueprintId);
    if (!blueprint) return;
    // Emptied only once the blueprint is found; a failed lookup leaves the former counts standing.
    SlotCounts.clear();
    const auto slots = RecipeSystem::BlueprintSlots(_blueprintId);
    RecipeSystem::HasMaterials(slots.Pointers(), 1, SlotCounts, &blueprint->AllowedToolTag, &HasTool);
}

void BlueprintTodoCollection::OpenUI() {
    OpenSelector(RecipeSystem::RecipeType::Building, _blueprintId);
}

} // namespace Tarvish

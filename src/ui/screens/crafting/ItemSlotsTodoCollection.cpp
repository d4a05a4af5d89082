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
    SetHelpClicked({this, &ItemSlotsTodoCollection::OnHelpClick});
    IconSize = CardIconSize;
}

void ItemSlotsTodoCollection::Begin() {
    _count = 0;
    ToDoList.clear();
}

void ItemSlotsTodoCollection::Add(const ItemSlot& slot) {
    auto line = std::make_shared<ItemSlotTodo>(slot);
    line->LocalText = slot.Name;
    line->TargetProgress = slot.Count;
    ToDoList.push_back(std::move(line));
    ++_count;
}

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
        line.IsCompleted = value >= line.TargetProgress;
        changed = true;
    }
    return changed;
}

RecipeTodoCollection::RecipeTodoCollection(const Crafting::Recipe& recipe) : _target(recipe) {
    SetKey(recipe.Id);
    Title = recipe.Name;
    Icon = recipe.Icon;
    Begin();
    for (const auto& slot : recipe.Slots) ItemSlotsTodoCollection::Add(static_cast<const ItemSlot&>(slot));
    End();
}

void RecipeTodoCollection::FillSlotCount() {
    std::vector<const ItemSlot*> slots;
    for (const auto& slot : _target.Slots) slots.push_back(&slot);
    SlotCounts.clear();
    RecipeSystem::HasMaterials(slots, 1, SlotCounts, _target.HasRequiredTool() ? &_target.AllowedTool : nullptr,
                               &HasTool);
}

void RecipeTodoCollection::OpenUI() {
    OpenSelector(RecipeSystem::RecipeType::Crafting, _target.Id);
}

BlueprintTodoCollection::BlueprintTodoCollection(const Building::Blueprint& blueprint) : _target(blueprint) {
    SetKey(blueprint.Id);
    Title = blueprint.Name;
    Icon = blueprint.Icon;
    Begin();
    for (const ItemSlot& slot : RecipeSystem::BlueprintSlots(blueprint.Id).Slots) ItemSlotsTodoCollection::Add(slot);
    End();
}

void BlueprintTodoCollection::FillSlotCount() {
    const auto slots = RecipeSystem::BlueprintSlots(_target.Id);
    SlotCounts.clear();
    RecipeSystem::HasMaterials(slots.Pointers(), 1, SlotCounts, &_target.AllowedToolTag, &HasTool);
}

void BlueprintTodoCollection::OpenUI() {
    OpenSelector(RecipeSystem::RecipeType::Building, _target.Id);
}

} // namespace Tarvish

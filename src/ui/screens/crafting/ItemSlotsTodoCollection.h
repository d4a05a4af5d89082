// The to-do card of a tracked recipe or blueprint: one line per material slot, counting the player's items that suit
// it against what it needs. Its help button opens the recipe selector on the tracked entry.
#pragma once

#include "logic/items/ItemSlot.h"
#include "logic/playguide/ToDoCollection.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class OrTagFilter;

namespace Building {
class Blueprint;
}
namespace Crafting {
class Recipe;
}

class ItemSlotTodo : public Logic::PlayGuide::ToDoBase {
public:
    /// None for the line of a tool.
    explicit ItemSlotTodo(std::optional<ItemSlot> slot) : _slot(std::move(slot)) {}

    bool IsVisibleProgress() const override { return true; }
    bool OnClicked() override;

private:
    std::optional<ItemSlot> _slot;
};

class ItemSlotsTodoCollection : public Logic::PlayGuide::ToDoCollection {
public:
    /// Per material slot, how many suitable items the player holds.
    std::vector<int> SlotCounts;
    bool HasTool = false;

    ItemSlotsTodoCollection();

    std::string GetSubIcon() const override { return "mission_pin"; }
    bool IsPlaySound() const override { return false; }

    void Begin();
    void Add(const ItemSlot& slot);
    void Add(const OrTagFilter& tool);
    void End();
    /// True when a line's count changed.
    bool Refresh();
    void OnHelpClick() { OpenUI(); }

protected:
    virtual void FillSlotCount() = 0;
    virtual void OpenUI() = 0;

private:
    int _count = 0;
};

class RecipeTodoCollection : public ItemSlotsTodoCollection {
public:
    explicit RecipeTodoCollection(const Crafting::Recipe& recipe);

private:
    void FillSlotCount() override;
    void OpenUI() override;

    /// Looked up again each time: a reload of the tables rebuilds the catalogue, and a card still shown outlives the
    /// records it was made from.
    std::string _recipeId;
};

class BlueprintTodoCollection : public ItemSlotsTodoCollection {
public:
    explicit BlueprintTodoCollection(const Building::Blueprint& blueprint);

private:
    void FillSlotCount() override;
    void OpenUI() override;

    /// Looked up again each time, as a recipe's.
    std::string _blueprintId;
};

} // namespace Tarvish

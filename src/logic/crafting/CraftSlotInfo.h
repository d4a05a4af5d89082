// A material place of a recipe, read through from the recipe's slot.
#pragma once

#include "logic/crafting/Recipe.h"
#include "logic/items/SlotInfo.h"

namespace Tarvish {

class CraftSlotInfo : public ItemSlotInfo {
public:
    CraftSlotInfo(SlotContainer& parent, const Crafting::RecipeSlot& slot, int index)
        : ItemSlotInfo(parent, slot, index), _slot(&slot) {}

    const Crafting::RecipeSlot& RecipeSlot() const { return *_slot; }
    Crafting::RecipeSlot::Type SlotType() const { return _slot->SlotType; }

private:
    const Crafting::RecipeSlot* _slot;
};

} // namespace Tarvish

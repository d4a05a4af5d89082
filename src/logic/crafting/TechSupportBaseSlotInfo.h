// The base place of a tech-support craft: it holds exactly the item being reworked, and takes no other.
#pragma once

#include "logic/crafting/CraftSlotInfo.h"
#include "logic/crafting/TechSupportTarget.h"

namespace Tarvish {

class TechSupportBaseSlotInfo final : public CraftSlotInfo {
public:
    TechSupportBaseSlotInfo(SlotContainer& parent, const Crafting::RecipeSlot& slot, int index,
                            Crafting::TechSupportTarget target);

    const Crafting::TechSupportTarget& Target() const { return _target; }

    /// Full with the target alone, whatever the quantity.
    int Count() const override { return static_cast<int>(_fixedItems.size()); }
    int TotalCount() const override { return Count(); }
    int CurrentCount() const override { return Count(); }
    bool IsSuitableItem(const ItemData& item, bool ignoreSubReason) const override;

private:
    Crafting::TechSupportTarget _target;
    ItemList _fixedItems;
};

} // namespace Tarvish

#include "logic/crafting/TechSupportBaseSlotInfo.h"

#include "logic/items/ItemData.h"

namespace Tarvish {

TechSupportBaseSlotInfo::TechSupportBaseSlotInfo(SlotContainer& parent, const Crafting::RecipeSlot& slot, int index,
                                                 Crafting::TechSupportTarget target)
    : CraftSlotInfo(parent, slot, index), _target(std::move(target)) {
    if (_target.Item) _fixedItems.push_back(_target.Item);
    // The choice is the target from the start, so that quick fill finds the place full and adds nothing.
    for (const auto& item : _fixedItems) AddSelectedItem(item);
}

bool TechSupportBaseSlotInfo::IsSuitableItem(const ItemData& item, bool /*ignoreSubReason*/) const {
    return _target.Item && item.Id == _target.Item->Id;
}

} // namespace Tarvish

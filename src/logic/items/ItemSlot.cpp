/*
 * Checks the item's own state first, then puts the slot's tag and material filters to it together.
 */
#include "logic/items/ItemSlot.h"

#include "logic/items/ItemData.h"

namespace Tarvish {

bool ItemSlot::IsSuitableItem(const ItemData& item, bool ignoreSubReason) const {
    if (item.IsDestroyed() || item.IsEquipments) return false;
    return item.HasTagsAndMaterials(&AllowedTags, &AllowedMaterials, ignoreSubReason);
}

} // namespace Tarvish

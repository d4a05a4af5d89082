/*
 * Answers questions about an item's reform slots, taking a null item as one without slots.
 */
#include "logic/crafting/TechSupportTarget.h"

#include "logic/items/ItemData.h"

#include <algorithm>

namespace Tarvish::Crafting {

bool TechSupportTarget::HasReformSlot(const ItemData* item) {
    return item && !item->ReformSlots().empty();
}

bool TechSupportTarget::HasEmptyReformSlot(const ItemData* item) {
    return item && std::ranges::any_of(item->ReformSlots(), [](const Messages::ReformSlot& slot) {
               // A missing recipe id and an empty one both count as no recipe.
               return !slot.RecipeId || slot.RecipeId->empty();
           });
}

std::optional<Messages::ReformSlot> TechSupportTarget::GetReformSlot(const ItemData* item, int index) {
    // With two slots, indexes 0 and 1 pass, while -1 and 2 give none.
    if (!item || index < 0 || index >= static_cast<int>(item->ReformSlots().size())) return std::nullopt;
    return item->ReformSlots()[static_cast<std::size_t>(index)];
}

} // namespace Tarvish::Crafting

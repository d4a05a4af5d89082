// An item and one of its reform slots, which a tech support at a workbench rewrites through a reform recipe.
#pragma once

#include "net/messages/items/Items.h"

#include <memory>
#include <optional>

namespace Tarvish {
class ItemData;
}

namespace Tarvish::Crafting {

struct TechSupportTarget {
    std::shared_ptr<ItemData> Item;
    int ReformSlotIndex = 0;

    static bool HasReformSlot(const ItemData* item);
    /// One of its reform slots has no recipe yet.
    static bool HasEmptyReformSlot(const ItemData* item);
    /// The slot at that index; none without an item or beyond its slots.
    static std::optional<Messages::ReformSlot> GetReformSlot(const ItemData* item, int index);
    std::optional<Messages::ReformSlot> GetReformSlot() const { return GetReformSlot(Item.get(), ReformSlotIndex); }
};

} // namespace Tarvish::Crafting

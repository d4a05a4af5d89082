// What the journeys read of the player's bag.
#pragma once

#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"

#include <algorithm>
#include <string_view>

namespace Tarvish::Testing::Bag {

/// How many items of that prototype the bag holds.
inline int Held(std::string_view prototype) {
    return static_cast<int>(std::ranges::count_if(InventorySystem::Instance()->PlayerItemList(),
                                                  [&](const auto& item) { return item->PrototypeId == prototype; }));
}

} // namespace Tarvish::Testing::Bag

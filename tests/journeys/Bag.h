// What the journeys read of the player's bag, and how they choose an item in it.
#pragma once

#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::Bag {

/// Opens the bag by its key unless it is open, and clicks or taps the item until it is chosen.
void Choose(Player& player, const std::string& itemId);
/// Chooses it, and presses the use button of its panel once the panel has come in.
void Use(Player& player, const std::string& itemId);

/// How many items of that prototype the bag holds.
inline int Held(std::string_view prototype) {
    return static_cast<int>(std::ranges::count_if(InventorySystem::Instance()->PlayerItemList(),
                                                  [&](const auto& item) { return item->PrototypeId == prototype; }));
}

} // namespace Tarvish::Testing::Bag

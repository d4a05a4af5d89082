// A player's bag, equipment and market purchases.
#pragma once

#include "net/messages/items/Items.h"

namespace Tarvish::Offline {

class Player;

namespace BagRequests {

void Register(Player& player);

void SendInventory(Player& player);
/// Rebuilds the character's look from what it wears, and sends the equipment.
void SendEquipments(Player& player, uint32_t replyOf);
/// Rebuilds the look and shows it to everybody.
void BroadCastLook(Player& player);

bool HasRoomFor(Player& player, size_t count);
/// Both also tell the client.
void AddItems(Player& player, std::vector<Messages::Item> items);
void RemoveItems(Player& player, const std::vector<std::string>& itemIds);

} // namespace BagRequests
} // namespace Tarvish::Offline

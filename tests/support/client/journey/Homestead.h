// What a player who has played for long keeps on the island: buildings, pets at pasture and music of their own.
#pragma once

#include "support/client/journey/Player.h"

namespace Tarvish {
class Node;
}

namespace Tarvish::Testing::Homestead {

/// What an hour of building makes beside the landing place: a house, a fenced field, a well and a written board.
void Build(Player& player);
/// Three reins out to graze; returns the first of their animals to turn up on dry ground before more dry ground, where
/// a player can stand.
const Node* GrazePets(Player& player);
/// A sheet of the player's own, written from a line of MML in the music editor and saved.
void SaveSheet(Player& player);
/// All three, on the island the player is on.
void Settle(Player& player);

} // namespace Tarvish::Testing::Homestead

// The rows of the player's own market: a sale's row by its product, and whether its button that takes the money rests.
#pragma once

#include <string_view>

namespace Tarvish {
class CommodityNode;
}

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::MarketSteps {

/// The shown row of that product on the market's history page, or none.
CommodityNode* SoldRow(std::string_view product);
/// Whether the row of that product shows a button to take its money that does not take a click.
bool TakeRests(std::string_view product);
/// Clicks or taps the button that takes the money of that sale alone.
void Take(Player& player, std::string_view product);

} // namespace Tarvish::Testing::MarketSteps

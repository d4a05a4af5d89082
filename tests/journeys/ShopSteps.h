// The shop's steps that its journeys share: opening it from the menu, confirming a purchase, reading the wallet, and
// leaving it.
#pragma once

#include <string_view>

namespace Tarvish::Testing {
class Player;
}

namespace Tarvish::Testing::ShopSteps {

/// The purchase's confirmation, which every purchase of the shop asks first.
inline constexpr std::string_view Confirm = "ShopBuyConfirmPopup/";

/// From the menu to the shop's featured cards, with the menu closed behind it.
void Open(Player& player);
/// Waits for the purchase's confirmation and confirms it.
void ConfirmPurchase(Player& player);
/// Waits until the shop's wallet row shows that many coins.
void AwaitCoins(Player& player, std::string_view coins);
/// Back out of the shop and the menu.
void Leave(Player& player);

} // namespace Tarvish::Testing::ShopSteps

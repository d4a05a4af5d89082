/*
 * Drives the shop by node paths for the journeys that buy there. Each step waits for a node to
 * appear, to show a text or to go away before it hands on, so a journey opens the shop, confirms,
 * awaits the coins and leaves.
 */
#include "journeys/ShopSteps.h"

#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"

#include <string>

namespace Tarvish::Testing::ShopSteps {

void Open(Player& player) {
    Road::ChooseFromMenu(player, "Shop");
    player.WaitFor("ShopGroup/Content/Main/Page/Commodities/list/List/View/Card_0");
    Road::CloseMenu(player);
}

void ConfirmPurchase(Player& player) {
    player.WaitFor(Concat(Confirm, "Footer/Buy"));
    player.Wait(0.4);
    player.Click(Concat(Confirm, "Footer/Buy"));
}

void AwaitCoins(Player& player, std::string_view coins) {
    // The row's text only has to contain the amount, so pass it as the row prints it.
    player.WaitUntil(Concat("the coins to fall to ", coins),
                     [&] { return player.Read("ShopGroup/Content/Main/Wallet").find(coins) != std::string::npos; });
}

void Leave(Player& player) {
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ShopGroup/Content/Main");
    Road::CloseMenu(player);
}

} // namespace Tarvish::Testing::ShopSteps

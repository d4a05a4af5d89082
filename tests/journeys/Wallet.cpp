// The PC's wallet bar drops the wallet: what the player holds of every currency and voucher, here nothing yet.
#include "core/shared/Economy.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"

namespace Tarvish::Testing {

JOURNEY(wallet) {
    Road::ReachIsland(player);

    player.Step("opening the bag, whose title bar carries the wallet");
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.4);

    player.Step("dropping the wallet");
    player.Click("CurrencyGroup/Bar/Wallet");
    player.WaitFor("WalletInfoPopup/List/View/Currencies/Line_0");
    player.Wait(0.4);
    player.Look("wallet");
    const std::string wallet = player.Read("WalletInfoPopup/List/View/Currencies");
    player.Expect(wallet.find('0') != std::string::npos && wallet.find('1') == std::string::npos,
                  Concat("zero balances on a fresh island, not ", wallet));

    player.Step("asking what T-stones are for");
    player.Click("WalletInfoPopup/List/View/Currencies/Line_0/Left");
    player.WaitFor(Concat("WidgetTooltipControl/'", L10N::T::GetName(Shared::Economy::Currency::TStone), "'"));
    player.Look("T-stones explained");

    player.Step("closing the bag");
    // The first key may only put the tooltip away.
    player.Press(KeyCode::Escape);
    player.Wait(0.5);
    if (player.Find("InventoryGroup/Content/Bag/Grid")) player.Press(KeyCode::Escape);
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing

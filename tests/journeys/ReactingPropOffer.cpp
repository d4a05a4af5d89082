// A reacting prop's offer against the online test world: a shrine asks for money and something to eat for its
// blessing; its offer shows the price, what it gives and its cooldown, and using it goes on to hand over a berry.
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/props/ReactingPropPopup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

ReactingPropPopup* Offer() {
    auto* holder = UIManager::Popup();
    auto* popup = holder ? holder->FindTooltip<ReactingPropPopup>() : nullptr;
    return popup && popup->IsVisible() ? popup : nullptr;
}

} // namespace

JOURNEY(online_reacting_prop_offer) {
    Online::OnlineWorld world(Online::Fixture::Named("reacting_prop_offer"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    using Interaction = InteractionData::Interaction;

    player.Step("a shrine that blesses for a price");
    Road::TouchNewStructure(player, world, "shrine", 6031, "workbench");
    player.WaitUntil("the blessing entry", [] { return Ring::Entry(Interaction::GetStatusEffect) != nullptr; });
    player.Wait(0.6);
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::GetStatusEffect)->GetNode()));
    else
        player.Press(KeyCode::F1);

    player.Step("its offer");
    player.WaitUntil("the offer", [] { return Offer() != nullptr; });
    player.WaitUntil("the price paid for", [] { return Offer()->IsUsable(); });
    player.Expect(Offer()->ButtonText().find("120") != std::string::npos,
                  Concat("the price on the use button, not ", Offer()->ButtonText()));
    player.Wait(0.5);
    player.Look("reacting_prop_offer");

    player.Step("using it hands over a berry");
    player.Click("ReactingPropPopup/Footer/Use");
    player.WaitUntil("the offer to close", [] { return Offer() == nullptr; });
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Footer/Confirm");
    // The shrine takes the berry and its price once the server has granted the contact.
    player.WaitUntil(
        "the berry gone from the bag and the price paid",
        [] {
            return InventorySystem::Instance()->FindItem("berry-0") == nullptr &&
                   WalletExtension::GetBalance(InventorySystem::Wallet(), Shared::Economy::Currency::TStone) == 380;
        },
        10);
    player.WaitUntil("the blessing under its gauge", [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group && group->GetNode()->GetInChildren<IconProgressGauge>();
    });
    player.Look("reacting_prop_offer_taken");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

// A reacting prop's offer against the online test world: a shrine asks for money and something to eat for its
// blessing; its offer shows the price, what it gives and its cooldown, and using it goes on to hand over a berry.
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/inventory/InventorySystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/props/ReactingPropPopup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

ReactingPropPopup* Offer() {
    auto* holder = UIManager::Popup();
    auto* popup = holder ? holder->FindTooltip<ReactingPropPopup>() : nullptr;
    return popup && popup->IsVisible() ? popup : nullptr;
}

/// A system message shown now, among the alarms, that begins and ends so.
bool Says(const std::string& begins, const std::string& ends = {}) {
    const AlarmGroup* alarms = UIManager::Alarm();
    if (!alarms) return false;
    const auto labels = alarms->GetNode()->GetAllInChildren<UILabel>();
    return std::ranges::any_of(labels, [&](const UILabel* label) {
        const std::string& text = label->GetText();
        return text.size() >= begins.size() + ends.size() && text.starts_with(begins) && text.ends_with(ends);
    });
}

/// Chooses the blessing among the touched shrine's actions, and waits for its offer.
void OpenOffer(Player& player) {
    using Interaction = InteractionData::Interaction;
    player.WaitUntil("the blessing entry", [] { return Ring::Entry(Interaction::GetStatusEffect) != nullptr; });
    player.Wait(0.6);
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::GetStatusEffect)->GetNode()));
    else
        player.Press(KeyCode::F1);
    player.WaitUntil("the offer", [] { return Offer() != nullptr; });
}

void TouchAgain(Player& player, Node& shrine) {
    const Vector2 onScreen = Ring::PointOn(
        player, shrine, Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&shrine))));
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
    OpenOffer(player);
}

} // namespace

JOURNEY(online_reacting_prop_offer) {
    Online::OnlineWorld world(Online::Fixture::Named("reacting_prop_offer"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a shrine that blesses for a price");
    Node& shrine = *Road::TouchNewStructure(player, world, "shrine", 6031, "workbench");
    OpenOffer(player);

    player.Step("its offer");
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

    player.Step("the shrine cooling down");
    TouchAgain(player, shrine);
    player.Expect(!Offer()->IsUsable(), "the use button off while the shrine cools down");
    player.Expect(player.Find("ReactingPropPopup")->FindDescendant("AvailableAt")->IsActive(),
                  "the time until the shrine can be used again");
    player.Look("reacting_prop_cooling");
    player.Click("ReactingPropPopup/Footer/Use");
    // Whatever time is left, around it the words of the message.
    const std::string wait = L10N::T::_("{0} 후 이용 가능합니다.", std::string("|"));
    player.WaitUntil("why the shrine cannot be used",
                     [&] { return Says(wait.substr(0, wait.find('|')), wait.substr(wait.find('|') + 1)); });
    player.Expect(Offer() != nullptr, "the offer still open");
    // The countdown ends with the offer open: the button comes on without reopening it.
    player.WaitUntil("the shrine usable again", [] { return Offer()->IsUsable(); }, 10);
    player.Expect(!player.Find("ReactingPropPopup")->FindDescendant("AvailableAt")->IsActive(),
                  "no countdown once the shrine can be used");
    Offer()->Hide();
    player.WaitUntil("the offer closed", [] { return Offer() == nullptr; });

    player.Step("a blessing that asks for what the player no longer has");
    TouchAgain(player, shrine);
    player.Expect(!Offer()->IsUsable(), "the use button off without something to eat");
    player.Look("reacting_prop_lacking");
    player.Click("ReactingPropPopup/Footer/Use");
    player.WaitUntil("why the shrine cannot be used", [] { return Says(L10N::T::_("필요 자원이 부족합니다."), ""); });
    player.Expect(Offer() != nullptr, "the offer still open");
    Offer()->Hide();
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

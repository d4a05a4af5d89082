// A reacting prop's offer: a blessing for money and two ropes, giving a plank, which the player can afford; and the
// same offer still cooling down, with too little money.
#include "Samples.h"

#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "ui/screens/interaction/props/ReactingPropPopup.h"

namespace Tarvish::Gallery {

namespace {

using Currency = Shared::Economy::Currency;

// The "rope" tag on each item is the one Offer asks for, so two calls with different ids make up
// the two ropes of the price.
std::shared_ptr<ItemData> Rope(std::string id) {
    auto item = std::make_shared<ItemData>();
    item->Set(Messages::Item{.Id = std::move(id),
                             .Prototype = "rope",
                             .Level = 3,
                             .Size = 1,
                             .Durability = Gauge::Constant(100, 0, 100),
                             .Tags = {{"rope", 1}}});
    return item;
}

void Offer(Node& node, bool coolingDown) {
    Yaml::Util::Loader::Load();
    // Assigning the list replaces the whole bag, so nothing an earlier sample put there shows up
    // in this one.
    InventorySystem::Instance()->PlayerInventory().Items = {Rope("prop-rope-1"), Rope("prop-rope-2")};
    Messages::WalletUpdated wallet{.EntityId = GameManager::PlayerId};
    // The price below is 120: a balance of 500 covers it, while 10 leaves the player short.
    wallet.Wallet.PaidBalances[Currency::TStone] = coolingDown ? 10 : 500;
    Connections::Frontend().Handle(wallet);
    const double now = Connections::Frontend().GetPredictedServerTime();
    auto& popup = *node.Get<ReactingPropPopup>();
    // Bag, wallet and clock are ready before the popup is shown. While cooling down, the offer
    // opens again in 5400 of its 7200 seconds, so a quarter of the wait has passed; otherwise it
    // opened ten seconds ago.
    popup.Show(ReactingPropPopup::GetRequiredItemTags(Messages::RequiredItems{.RequiredTags = {"rope"}, .Count = 2}),
               Messages::Cost{.Currency = Currency::TStone, .Amount = 120},
               {Messages::RewardItem{.PrototypeId = "plank", .Level = 4, .Count = 2}},
               Messages::RewardStatusEffect{.StatusEffectId = "well_fed", .Level = 1, .Duration = 1800},
               Messages::Cooltime{.AvailableAt = coolingDown ? now + 5400 : now - 10, .Duration = 7200}, {});
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05f);
}

// Both variants share one template and differ only in the flag their lambda binds. The && chain
// stops at the first registration that returns false.
const bool registered = AddSample("Popup/ReactingPropPopup", [](Node& node) { Offer(node, false); }) &&
                        AddSample("Popup/ReactingPropPopup", [](Node& node) { Offer(node, true); }, "cooling_down");

} // namespace

} // namespace Tarvish::Gallery

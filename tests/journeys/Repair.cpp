// Repairing against the online world: an axe chosen in the bag opens the repair screen, two mending kits together
// cover what it needs, the request names both, and the axe comes back with more durability.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Inventory.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/repair/RepairGroup.h"
#include "ui/screens/repair/RepairKitsWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// Looked up afresh on each call and dereferenced at each step, so it may be used only once the bag
// is up; the journey waits for the grid first.
ItemList& BagList() {
    return *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
}

// Null when no item of the player has this id. The list keeps the item, so the pointer is for use
// at once and not for keeping over frames.
const ItemData* InBag(std::string_view id) {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (item->Id == id) return item.get();
    return nullptr;
}

// Null for a closed screen as well as for none, so one function serves the waits for opening and
// for closing.
RepairGroup* RepairScreen() {
    auto* screen = UIManager::FindScript<RepairGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

} // namespace

JOURNEY(online_repair) {
    Online::OnlineWorld world(Online::Fixture::Named("repair"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing the worn axe in the bag");
    if (player.IsMobile())
        Road::ChooseFromMenu(player, "Inventory");
    else
        player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    // The icon is awaited apart from the grid, since the next line uses it without a null test.
    player.WaitUntil("the axe's icon", [] { return BagList().FindIcon("axe-1") != nullptr; });
    player.ClickAt(Player::CenterOf(*BagList().FindIcon("axe-1")->GetNode()));
    const std::string repair = Concat("InventoryGroup/Content/Info/Buttons/", Player::Label("수리하기"));
    player.WaitFor(repair);
    player.Click(repair);

    player.Step("two kits cover what it needs");
    player.WaitUntil("the repair screen on the axe", [] { return RepairScreen() != nullptr; });
    // This reference belongs to the repair screen and is not used after Apply, which closes it.
    ItemList& kits = RepairScreen()->Kits().List();
    player.WaitUntil("both kits offered", [&] { return kits.FindIcon("kit-1") && kits.FindIcon("kit-2"); });
    player.Wait(0.4);
    player.Look("repair_kits");
    player.ClickAt(Player::CenterOf(*kits.FindIcon("kit-1")->GetNode()));
    // The first kit counts 30 of the 55 needed, so repairing stays off; the second adds 40, and 70
    // covers it, the 15 over being no obstacle.
    player.Expect(!RepairScreen()->CanRepair(), "one kit of 30 not to cover 55");
    player.ClickAt(Player::CenterOf(*kits.FindIcon("kit-2")->GetNode()));
    player.WaitUntil("both kits to count", [] { return RepairScreen()->CanRepair(); });
    player.Expect(RepairScreen()->Kits().CurrentValue() == 70, "the kits to add up to 70");
    player.Wait(0.4);
    player.Look("repair_ready");

    player.Step("repairing with both kits");
    player.Click("RepairGroup/Content/Side/Apply");
    player.WaitUntil("the repair screen to close on the repair", [] { return RepairScreen() == nullptr; });
    // The server hands back the mended axe and takes the kits once it has granted the repair.
    player.WaitUntil("the axe to come back stronger, and the kits to be spent", [] {
        // The axe keeps its id through the repair. The conditions stand in one wait, so the order
        // in which the axe and the kits change does not matter, and an axe without durability
        // counts as not yet repaired.
        const ItemData* repaired = InBag("axe-1");
        return repaired && repaired->Durability && repaired->Durability->Get() > 90 && !InBag("kit-1") &&
               !InBag("kit-2");
    });
    player.Wait(0.5);
    player.Look("repaired");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

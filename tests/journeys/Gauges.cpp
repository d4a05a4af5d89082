// The gauges of timed actions over the player, against the online world: laying out a site fills the structure's icon
// for as long as the server says the work takes, and eating from the bag fills the food's icon.
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/timers/Timer.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

IconProgressGauge* Gauge() {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    return group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
}

/// The icons that the running gauge fills, in its row's order.
std::vector<std::string> GaugeIcons() {
    std::vector<std::string> icons;
    if (IconProgressGauge* gauge = Gauge())
        for (const ItemIconTex* icon : gauge->GetNode()->GetAllInChildren<ItemIconTex>()) icons.push_back(icon->Icon());
    return icons;
}

float GaugeRatio() {
    const IconProgressGauge* gauge = Gauge();
    const auto* timer = gauge ? gauge->GetTimer().get() : nullptr;
    return timer && timer->Duration() > 0 ? 1 - timer->Remain() / timer->Duration() : -1;
}

/// Waits for a gauge of one icon and checks that it fills over the server's three seconds, then ends.
void WatchGauge(Player& player, const std::string& icon, const char* shot) {
    player.WaitUntil(Concat("a gauge of ", icon), [&] { return GaugeIcons() == std::vector<std::string>{icon}; });
    const float early = GaugeRatio();
    player.Wait(1.2);
    const float later = GaugeRatio();
    player.Expect(later > early && later > 0.2f && later < 0.95f,
                  Concat("the gauge to fill with the work, not ", early, " then ", later));
    player.Look(shot);
    player.WaitUntil("the gauge to end with the work", [] { return !Gauge(); }, 6);
}

} // namespace

JOURNEY(online_gauges) {
    Online::OnlineWorld world(Online::Fixture::Named("gauges"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const auto heard = [&](std::string_view name) {
        return std::ranges::find(world.FrontendHeard(), name) != world.FrontendHeard().end();
    };

    player.Step("laying out a tent's site, which the server says takes three seconds");
    StructureSteps::LayOutSite(player, "주거", "천막");
    player.WaitUntil("the site to be asked for", [&] { return heard("OccupyArtifactSite"); }, 20);
    WatchGauge(player, "icon_structure_tent", "gauge_occupy");

    player.Step("eating a berry from the bag, which the server says takes three seconds");
    Road::ChooseFromMenu(player, "Inventory");
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    const ItemList& grid = *UIManager::Inventory()->Container()->GetItemList();
    player.WaitUntil("the berry in the bag", [&] { return grid.FindIcon("gauge-berry") != nullptr; });
    player.Wait(0.4);
    player.ClickAt(Player::CenterOf(*grid.FindIcon("gauge-berry")->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info/Buttons/Use");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitUntil("the berry to be used", [&] { return heard("UseItem"); });
    if (player.Find("InventoryGroup/Content/Bag/Grid")) {
        player.Click("InventoryGroup/Title/Close");
        player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    }
    WatchGauge(player, "icon_item_berry", "gauge_item_use");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

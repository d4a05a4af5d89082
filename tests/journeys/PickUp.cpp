// Picking up a dropped package against the online test world: its Take entry opens the pick-up popup on what it
// holds, the popup chooses everything, and the items land in the bag.
#include "actors/structures/Artifact.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "journeys/IconSteps.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

/// The package of the structure table, which holds what was dropped.
constexpr uint16_t PackageType = 6060;

// Looks up the item's own id, not its prototype, so a log that the bag already held from elsewhere
// doesn't count.
bool Held(std::string_view id) {
    return InventorySystem::Instance()->PlayerInventory().Find(std::string(id)) != nullptr;
}

// Null both when no such popup is found and when its node is inactive, so one call serves to wait
// for it to open and to wait for it to go.
const PopupItemSelector* Popup() {
    const auto* popup = UIManager::Popup()->FindTooltip<PopupItemSelector>();
    return popup && popup->GetNode()->IsActive() ? popup : nullptr;
}

} // namespace

JOURNEY(online_pick_up) {
    Online::OnlineWorld world(Online::Fixture::Named("pick_up"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Counts exact matches of a request's name, so a request sent twice shows as 2 and doesn't
    // pass for one.
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };

    player.Step("the package's Take entry");
    Artifact& package = StructureRing::PushBeside(player, world, "package-1", PackageType, "package", {1, 1});
    StructureRing::Choose(player, package, Interaction::Take, "package_ring");
    // The wait asks this from before the popup exists, so the popup and its grid are each tested
    // before the count is read.
    player.WaitUntil("the pick-up popup on the package's two items",
                     [] { return Popup() && Popup()->Grid() && Popup()->Grid()->Count() == 2; });
    player.Wait(0.4);
    IconSteps::ExpectIconsShown(player, "PopupItemSelector/Grid", "pick_up_popup");
    const Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    // Written before anything is chosen: with 3 taken of 20 it reads "3 / 20".
    const std::string room = Concat(bag.CurrentSize(), " / ", bag.Capacity);
    player.Expect(Strings::Contains(player.Read("PopupItemSelector/Title"), room),
                  Concat("the bag's room, ", room, ", beside the package's name"));
    // Adds up sizes, not the number of items, since the bag's room is measured in size: items of 2
    // and 1 add 3.
    int packed = 0;
    for (const auto& item : InventorySystem::Instance()->TrackingInventory().Items) packed += item->Size;

    player.Step("choosing everything and picking it up");
    // The same button has two uses: with nothing chosen this click selects both items, and the
    // later click takes them. The wait between them keeps the second click from coming before the
    // selection.
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("both chosen", [] { return Popup() && Popup()->Grid()->SelectedCount() == 2; });
    // What the choice would fill stands out.
    const std::string filled = Concat("<em>", bag.CurrentSize() + packed, "</em> / ", bag.Capacity);
    // The bag still holds what it did, so the expected figure is its size plus the package's: 3
    // and 3 of 20 give "<em>6</em> / 20".
    player.Expect(Strings::Contains(player.Read("PopupItemSelector/Title"), filled),
                  Concat("the room that the choice would fill, ", filled));
    player.Look("pick_up_chosen");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the log and the berry in the bag",
                     [] { return Held("package-log-0") && Held("package-berry-0"); });
    // Asked after both items have arrived, so a request for each item would already show as 2.
    player.Expect(heard("TakeOutItem") == 1, "one request to take them out");
    player.WaitUntil("the popup gone", [] { return Popup() == nullptr; });
    player.Look("picked_up");
}

} // namespace Tarvish::Testing

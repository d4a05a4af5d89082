// Against the online world: a blueprint item in the bag is built from its panel. The placement grid opens on its
// blueprint, and the player is asked before the item is spent on the site; then the site is asked for with the item,
// and the server's site opens its slots.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/building/BuildSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"

#include <algorithm>

namespace Tarvish::Testing {

JOURNEY(online_blueprint_item) {
    Online::OnlineWorld world(Online::Fixture::Named("blueprint_item"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing the tent's blueprint in the bag");
    Road::ChooseFromMenu(player, "Inventory");
    const auto* grid = player.WaitFor("InventoryGroup/Content/Bag/Grid").Get<ItemList>();
    player.Expect(grid, "the bag's grid");
    // This wait must come before the click below, which dereferences the icon that FindIcon gives
    // and would have null to work with until the bag is filled.
    player.WaitUntil("the blueprint in the grid", [&] { return grid->FindIcon("tent-plan-1") != nullptr; });
    player.Wait(0.4);
    player.ClickAt(Player::CenterOf(*grid->FindIcon("tent-plan-1")->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info/Details");
    player.WaitFor("InventoryGroup/Content/Info/Buttons/Use");
    player.Wait(0.6);
    player.Look("blueprint_chosen");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");

    player.Step("placing its site");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    // The search starts from the tile two along x and one along y from the player. The result is
    // kept, because the server's answer further down has to put the site on the tile that was
    // asked for.
    const Point2 site = StructureSteps::FreeSite(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 1));
    StructureSteps::PlaceAt(player, site);
    player.Click("BuildGridGroup/Buttons/Confirm");

    player.Step("agreeing to spend the blueprint");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Look("blueprint_spent_question");
    // Reads the list afresh on each call, so the same test can show that nothing was sent before
    // the player agreed and then serve as the wait's condition afterwards.
    const auto heard = [&] {
        return std::ranges::find(world.FrontendHeard(), "OccupyArtifactSite") != world.FrontendHeard().end();
    };
    // Has to stand before the click on the confirming button: after it, a request sent too early
    // could no longer be told from the proper one.
    player.Expect(!heard(), "nothing asked before the player agrees");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the site asked for with the blueprint item", heard);

    player.Step("the site that the server gives for the blueprint");
    // The journey answers for the server, under an id of its own choosing that the next wait looks
    // for.
    world.Push(StructureSteps::OccupiedSite("online-site-2", site));
    // No slots may be open yet, so the artifact is tested for null before its id is compared.
    player.WaitUntil("the site's slots to be opened", [] {
        const Artifact* open = BuildSystem::Instance()->SlotContainer().Artifact.Get();
        return open && open->EntityId == "online-site-2";
    });
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    player.Wait(0.5);
    player.Look("blueprint_site");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("CraftGroup/Content/Result/Confirm");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

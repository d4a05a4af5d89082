// Against the online world: an item dropped at a place chosen on the placement grid, where that place lies on another
// player's estate: the player is asked first, with the owner's name, and the item goes only once the player agrees.
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/estates/Estate.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::Testing {
namespace {

// Shared by the grid cells and the licence below, so each cell filled there carries the id of the
// one licence sent with it.
constexpr const char* EstateId = "estate-oskar";

/// Oskar's estate, wide round the player's tile.
Messages::EstateGrids OskarsEstate(Point2 tile) {
    Messages::EstateGrids grids;
    // A cell is four tiles a side. From tile (42, 30) the unit is (10, 7), so the loops fill cells
    // 7 to 13 by 4 to 10.
    const Point2 unit = tile / 4;
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) grids.Cells[Messages::BytePoint2(unit + Point2(dx, dy))] = EstateId;
    }
    // Size and Tile must follow the loops: seven by seven cells make 49, and Tile is the lowest
    // cell turned back into tiles, (7, 4) * 4 = (28, 16) in the same example.
    grids.EstateLicenses.push_back({.EstateId = EstateId,
                                    .Type = Shared::Estate::OwnerType::Player,
                                    .OwnerId = "online-oskar",
                                    .ActivatedAt = 1700000000,
                                    .Size = 49,
                                    .RegionId = "1",
                                    .Tile = (unit - Point2(3, 3)) * 4});
    return grids;
}

bool Held(const char* id) {
    return InventorySystem::Instance()->PlayerInventory().Find(id) != nullptr;
}

} // namespace

JOURNEY(online_drop_on_estate) {
    Online::OnlineWorld world(Online::Fixture::Named("drop_estate"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // The estate is centred on the tile the player stands on, so it can be built only after the
    // arrival.
    world.Push(OskarsEstate(PlayerBehavior::LocalPlayer()->CurrentTile()));

    player.Step("dropping the rope at a place chosen on the grid");
    Bag::Choose(player, "rope-0");
    player.Click("InventoryGroup/Content/Bag/Menu/Remove");
    player.WaitFor(Concat("MessageBox/", Player::Label("장소 선택하여 버리기")));
    player.Click(Concat("MessageBox/", Player::Label("장소 선택하여 버리기")));
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    player.Click("BuildGridGroup/Buttons/Confirm");

    player.Step("asked first, on Oskar's estate");
    // The search minds capitals, so neither "estate-oskar" nor "online-oskar" would pass for the
    // owner's name.
    player.WaitUntil(
        "the question naming the estate's owner",
        [&] { return player.Read("MessageBox").find("Oskar") != std::string::npos; }, 10);
    player.Look("drop_on_estate");
    // Checked while the question still stands: once it is answered, a request is expected and the
    // count proves nothing.
    player.Expect(world.TimesHeard("DumpItems") == 0, "nothing dropped before the player agrees");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // Exactly one grant, so a drop granted twice would not pass.
    player.WaitUntil("the drop granted", [&] { return world.TimesGranted("DumpItems") == 1; }, 20);
    player.WaitUntil("the rope gone from the bag", [] { return !Held("rope-0"); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

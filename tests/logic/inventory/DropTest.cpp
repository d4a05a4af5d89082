/*
 * Gives the player a hat by cheat, orders it dropped two tiles away and checks that it leaves the
 * bag only after a walk to that tile.
 */
#include "actors/control/Walker.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Developer.h"
#include "world/terrain/Util.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Tarvish::Testing {
namespace {

class Drop : public Walker {};

TEST_F(Drop, ItemsDroppedOnATileAreLetGoOnceThePlayerHasWalkedThere) {
    GoToClearing();
    auto& bag = *InventorySystem::Instance();
    Connections::Frontend().Send(Messages::Cheat{"it hat_straw 1"});
    const auto hat = [&] {
        const auto& items = bag.PlayerItemList();
        const auto found =
            std::ranges::find(items, std::string("hat_straw"), [](const auto& item) { return item->PrototypeId; });
        // The hat's id is unknown until it arrives, so it is found by its prototype, and an empty
        // string means that it is not there yet.
        return found != items.end() ? (*found)->Id : std::string();
    };
    // The character's clothes are in the bag already, worn, and stay there.
    ASSERT_TRUE(RunUntil([&] { return !hat().empty(); }));
    const std::string id = hat();

    Messages::DumpItems drop = InventorySystem::MakeDumpItemsPacket(bag.PlayerInventory(), {id});
    const Point2 there(Me().CurrentTile().x + 2, Me().CurrentTile().y);
    drop.Tile = there;
    InventorySystem::DropItems(drop);
    // Two frames later the hat must still be held, which shows that the drop waits for the walk.
    RunFrames(2);
    EXPECT_NE(bag.FindItem(id), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !bag.FindItem(id); }));
    const Vector3 centre = Terrain::Util::TilePositionToClientPosition(there, true);
    EXPECT_LT(glm::distance(Place(), Maths::Make2D(centre)), 20);
}

} // namespace
} // namespace Tarvish::Testing

#include "actors/control/Walker.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Developer.h"
#include "world/terrain/Util.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class Drop : public Walker {};

TEST_F(Drop, ItemsDroppedOnATileAreLetGoOnceThePlayerHasWalkedThere) {
    GoToClearing();
    auto& bag = *InventorySystem::Instance();
    Connections::Frontend().Send(Messages::Cheat{"it hat_straw 1"});
    ASSERT_TRUE(RunUntil([&] { return !bag.PlayerItemList().empty(); }));
    const std::string id = bag.PlayerItemList().back()->Id;

    Messages::DumpItems drop = InventorySystem::MakeDumpItemsPacket(bag.PlayerInventory(), {id});
    const Point2 there(Me().CurrentTile().x + 2, Me().CurrentTile().y);
    drop.Tile = there;
    InventorySystem::DropItems(drop);
    RunFrames(2);
    EXPECT_NE(bag.FindItem(id), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !bag.FindItem(id); }));
    const Vector3 centre = Terrain::Util::TilePositionToClientPosition(there, true);
    EXPECT_LT(glm::distance(Place(), Maths::Make2D(centre)), 20);
}

} // namespace
} // namespace Tarvish::Testing

// A storage box whose contents the server does not send: the bag beside it gives the wait up, the player is told, and
// the box opened again asks anew and shows what it holds.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::Testing {
namespace {

// The box is pushed under this id, found by it, and recognised by it as the owner of the tracked
// inventory.
constexpr const char* Box = "storage-box-1";
/// The storage box of the structure table.
constexpr uint16_t StorageBoxType = 6032;

using Interaction = InteractionData::Interaction;

const Inventory& Tracked() {
    return InventorySystem::Instance()->TrackingInventory();
}

// A missing bag, container or grid counts as the clay not being shown, so this can be polled while
// the window is closed or still filling.
bool ShowsTheClay() {
    const InventoryGroup* bag = UIManager::Inventory();
    const ItemList* grid = bag && bag->Container() ? bag->Container()->GetItemList() : nullptr;
    return grid && grid->FindIcon("clay-0") != nullptr;
}

/// Touches the box and opens its contents from the ring.
void OpenTheBox(Player& player) {
    // Find is dereferenced unchecked, so the box must already be on the island; the journey waits
    // for that before its first call.
    StructureRing::Choose(player, *ArtifactManager::Instance()->Find(Box), Interaction::Inventory);
    // This grid also comes up while the contents are unanswered, so returning from here says
    // nothing of whether they arrived.
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
}

} // namespace

JOURNEY(online_unanswered_storage) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_storage"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening a storage box whose contents the server leaves unanswered");
    // The tile is chosen from where the local player stands, so the push has to follow the arrival
    // on the island.
    world.Push(Ring::Structure(Box, StorageBoxType, "storage_box",
                               StructureRing::ClearTileNear(PlayerBehavior::LocalPlayer()->CurrentTile())));
    player.WaitUntil("the box on the island", [] { return ArtifactManager::Instance()->Find(Box) != nullptr; });
    player.Wait(1.5);
    OpenTheBox(player);
    ExpectGivenUp(player, world, "GetInventory", 1, "storage contents given up");
    // The owner is checked along with the state, since an Invalid inventory of some other owner
    // would prove nothing about this box.
    player.Expect(Tracked().OwnerId == Box && Tracked().State == Inventory::InventoryState::Invalid,
                  "the box's contents to be asked for again, not awaited for good");
    player.Expect(!ShowsTheClay(), "nothing of the box shown");
    // Not an empty box with no room: what it holds is unknown.
    player.WaitFor(Concat("InventoryGroup/", Player::Label("서버가 제때 응답하지 않았습니다.")));
    player.Expect(!player.Find(Concat("InventoryGroup/", Player::Label("비어 있습니다."))), "no claim of an empty box");
    // A 0 anywhere in the size text fails this, so "0/0" is caught, but so would "3/10" be.
    player.Expect(player.Read("InventoryGroup/Content/Bag/Menu/Size/Text").find('0') == std::string::npos,
                  "no claim of a box with no room");
    player.Click("InventoryGroup/Title/Close");
    // The old grid has to be gone before the box is opened again, or the wait in OpenTheBox would
    // be met by it at once.
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");

    player.Step("opening the box again, which the server answers");
    // The bag showed the same words as the notice, so this comes after the bag is closed.
    AwaitNoticeGone(player);
    OpenTheBox(player);
    // The state and the icon are both needed: Loaded tells that the answer was taken in, the clay
    // that the grid was filled from it.
    player.WaitUntil("the box's contents beside the bag", [] {
        return Tracked().OwnerId == Box && Tracked().State == Inventory::InventoryState::Loaded && ShowsTheClay();
    });
    // Exactly 2 means one ask for each opening; a retry made by the client on its own would raise
    // the count to 3.
    player.Expect(world.TimesHeard("GetInventory") == 2, "the contents asked for a second time");
    player.Wait(0.4);
    player.Look("storage answered");
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing

// The bag against the online test world: locking an item, eating a berry, and putting a rope into a storage box
// that the bag opens beside from the box's interaction ring, the locked item chosen with it staying behind.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::Testing {
namespace {

// The box's id in the pushed structure, the lookup on the island and the owner of the tracked
// inventory.
constexpr const char* Box = "storage-box-1";
/// The storage box of the structure table.
constexpr uint16_t StorageBoxType = 6032;

// The item in the player's own inventory, or null when it is not there; the journey waits on that
// null to see an item eaten or moved away.
const ItemData* Held(std::string_view id) {
    return InventorySystem::Instance()->PlayerInventory().Find(std::string(id));
}

// The item list of the inventory screen, which has to be open. It holds the icons of the tab on
// show, so beside a box it may list the box's items instead of the bag's.
ItemList& Grid() {
    return *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
}

// Chooses an item and returns once it is selected. The first wait is needed because the icon may
// not be built yet, and its node is asked for the place to click.
void Choose(Player& player, std::string_view id) {
    player.WaitUntil(Concat(id, " shown"), [=] { return Grid().FindIcon(std::string(id)) != nullptr; });
    player.ClickAt(Player::CenterOf(*Grid().FindIcon(std::string(id))->GetNode()));
    player.WaitUntil(Concat(id, " chosen"), [=] { return Grid().IsSelected(std::string(id)); });
}

Messages::AppearArtifact StorageBox(Point2 tile) {
    return Ring::Structure(Box, StorageBoxType, "storage_box", tile);
}

using Interaction = InteractionData::Interaction;

} // namespace

JOURNEY(storage) {
    Online::OnlineWorld world(Online::Fixture::Named("storage"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("locking the fabric");
    player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.4);
    Choose(player, "fabric-0");
    // On the PC the key that the lock's hint names does it.
    if (player.IsMobile())
        player.Click("InventoryGroup/Content/Bag/Menu/Lock");
    else
        player.Press(KeyCode::H);
    // The lock is checked twice, first in the inventory's data and then on the icon, as the mark
    // may follow the data later.
    player.WaitUntil("the fabric locked", [] { return Held("fabric-0") && Held("fabric-0")->Locked(); });
    player.WaitUntil("its lock mark", [] {
        // The icon is found anew on each poll and may be missing for a moment, so both it and its
        // mark are tested before use.
        const ItemIconWidget* icon = Grid().FindIcon("fabric-0");
        const Node* lock = icon ? icon->GetNode()->Find("Lock") : nullptr;
        return lock && lock->IsActive();
    });
    player.Look("fabric_locked");

    player.Step("eating the berry");
    Choose(player, "berry-0");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitUntil("the berry eaten", [] { return !Held("berry-0"); });
    // Find does not wait: the bag is closed here if eating left it open, because the next clicks
    // go to the world behind it.
    if (player.Find("InventoryGroup/Content/Bag/Grid")) {
        player.Click("InventoryGroup/Title/Close");
        player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    }

    player.Step("opening the storage box beside the bag");
    // The tile is chosen near the player, so that the box comes up in view and within reach.
    world.Push(StorageBox(StructureRing::ClearTileNear(PlayerBehavior::LocalPlayer()->CurrentTile())));
    player.WaitUntil("the box on the island", [] { return ArtifactManager::Instance()->Find(Box) != nullptr; });
    player.Wait(1.5);
    player.Look("box_placed");
    // Worked out again at each use, so that a camera that has moved since does not spoil the
    // click. The box must already be on the island, as its pointer is not tested.
    const auto onScreen = [] {
        const Artifact* box = ArtifactManager::Instance()->Find(Box);
        return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(box->GetNode())));
    };
    if (!player.IsMobile()) {
        // On the PC the pointer first rests on the box without a press, giving the hover time to
        // take before the click.
        player.Point(onScreen(), false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen());
    player.WaitUntil("the ring to offer the contents", [] { return Ring::Entry(Interaction::Inventory) != nullptr; });
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::Inventory)->GetNode()));
    // The owner shows that it is this box, the state that its contents have come, and the clay's
    // icon that the screen lists them.
    player.WaitUntil("the box's contents beside the bag", [] {
        const auto& tracked = InventorySystem::Instance()->TrackingInventory();
        return tracked.OwnerId == Box && tracked.State == Inventory::InventoryState::Loaded &&
               Grid().FindIcon("clay-0");
    });
    player.Wait(0.4);
    player.Look("box_open");

    player.Step("putting the rope into the box, with the locked fabric chosen too");
    // The grid has just been listing the box's clay, so the bag's own tab is opened before its
    // items are chosen.
    player.Click(Concat("InventoryGroup/Content/Bag/Tabs/", Player::Label("가방")));
    // Beside another inventory the bag chooses several at once.
    player.Expect(UIManager::Inventory()->Container()->IsMultiselect(), "choosing several");
    // The fabric goes first, so that the check after the rope proves that a second choice adds to
    // the first and does not replace it.
    Choose(player, "fabric-0");
    Choose(player, "rope-0");
    player.Expect(Grid().IsSelected("fabric-0"), "the fabric chosen with the rope");
    // The button that ate the berry moves the chosen items when a box is open beside the bag.
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    // Both sides are checked: the rope has left the bag and is listed in the box's inventory.
    player.WaitUntil("the rope in the box",
                     [] { return !Held("rope-0") && InventorySystem::Instance()->TrackingInventory().Find("rope-0"); });
    player.Expect(Held("fabric-0") != nullptr, "the locked fabric stays in the bag");
    // The move goes through for the rest of the choice, and this message tells the player that
    // worn or locked items were left out.
    Road::AwaitWholeMessage(player, L10N::T::_("<em>착용</em> 중이거나 <em>잠긴</em> 물품을 제외하고 이동하였습니다."));
    player.Look("rope_stored");
}

} // namespace Tarvish::Testing

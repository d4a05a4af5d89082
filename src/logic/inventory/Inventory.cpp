/*
 * Holds the contents of one container and asks the server for them when they are shown. State
 * guards the asking: Request acts on Invalid alone and moves to Loading, and a failed answer moves
 * it back so that a later Request can try again. The contents themselves are not read here.
 */
#include "logic/inventory/Inventory.h"

#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/ReplyMessageHandlerRegistrar.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Warehouse.h"

#include <algorithm>

namespace Tarvish {

// Puts everything back to not yet asked for, except Type, which stays.
void Inventory::Reset() {
    OwnerId.clear();
    OwnerPosition = {};
    OnlyTakeOut = false;
    Items.clear();
    Categories.clear();
    Capacity = 0;
    StorableTags.reset();
    UnstorableTags.reset();
    State = InventoryState::Invalid;
    GaveUp = false;
    CategoryCapacity = 0;
    SelectedCategory.reset();
}

int Inventory::CurrentSize() const {
    int size = 0;
    for (const auto& item : Items) size += item->Size;
    return size;
}

// The pointer leads into Items and is valid only until that vector changes.
const std::shared_ptr<ItemData>* Inventory::FindShared(const std::string& id) const {
    const auto found = std::ranges::find_if(Items, [&](const auto& item) { return item->Id == id; });
    return found == Items.end() ? nullptr : &*found;
}

ItemData* Inventory::Find(const std::string& id) const {
    const auto* found = FindShared(id);
    return found ? found->get() : nullptr;
}

bool Inventory::CanPutIn(const std::vector<const ItemData*>& items) const {
    // A single item needs only some room left, whatever its size; two or more must fit with their
    // summed sizes. At 9 of 10, one item is accepted, but two of size 1 make 11 and are refused.
    if (items.size() < 2) return CurrentSize() < Capacity;
    int size = CurrentSize();
    for (const ItemData* item : items) size += item->Size;
    return size <= Capacity;
}

void Inventory::SetOrder(const std::vector<std::string>* ids) {
    if (!ids) return;
    std::size_t front = 0;
    for (const std::string& id : *ids) {
        // The search starts behind the items already placed, so an unknown or repeated id is
        // skipped. Items a, b, c, d with ids c, x, a become c, b, a, d and then c, a, b, d;
        // unlisted items end up behind, perhaps in another order.
        const auto found = std::find_if(Items.begin() + static_cast<std::ptrdiff_t>(front), Items.end(),
                                        [&](const auto& item) { return item->Id == id; });
        if (found == Items.end()) continue;
        std::iter_swap(found, Items.begin() + static_cast<std::ptrdiff_t>(front));
        ++front;
    }
}

void Inventory::Request() {
    if (State != InventoryState::Invalid) return;
    auto& frontend = Connections::Frontend();
    switch (Type) {
    // The player's own bag is not requested here, and its state stays as it is.
    case InventoryType::Player: return;
    case InventoryType::Artifact:
        AskAgainUnlessAnswered(
            frontend.Send(Messages::GetInventory{.Target = Messages::PropKey{OwnerId, OwnerPosition}}));
        break;
    case InventoryType::Pet:
        AskAgainUnlessAnswered(frontend.Send(Messages::GetPetInventory{.EntityId = OwnerId}));
        break;
    case InventoryType::Warehouse:
        AskAgainUnlessAnswered(frontend.Send(Messages::GetWarehouse{.EntityId = OwnerId, .Tile = OwnerPosition}));
        break;
    default: return;
    }
    State = InventoryState::Loading;
}

void Inventory::AskAgainUnlessAnswered(const Network::ReplyMessageHandlerRegistrar& sent) {
    // The contents come to the system's own handlers; a refusal or a time-out reaches them too, and so the player.
    // Only the waiting is this request's: a container that was refused or never answered is asked for anew the next
    // time it is shown, instead of staying empty for good.
    if (!InventorySystem::HasInstance()) return;
    sent.Rest(InventorySystem::Instance().Get(), [this, owner = OwnerId](const Network::Packet& packet) {
        const bool failed =
            packet.Is<Messages::TimedOut>() || packet.Is<Messages::Error>() || packet.Is<Messages::Abort>();
        // The owner is compared because this object may show another container by now: a late
        // refusal for A must not end the loading of B. Once the state has left Loading, a failure
        // changes nothing either.
        if (!failed || OwnerId != owner || State != InventoryState::Loading) return;
        State = InventoryState::Invalid;
        // Tells this Invalid from that of a container not yet asked for, and is set before
        // listeners are called.
        GaveUp = true;
        InventorySystem::Instance()->TrackingInventoryUpdated.Raise();
    });
}

} // namespace Tarvish

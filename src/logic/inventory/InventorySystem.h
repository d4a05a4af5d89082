// The local player's belongings, and the requests that use them.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"

namespace Tarvish {

class ItemData;

namespace Messages {
struct ChangePlayerDisplay;
}

class InventorySystem : public GameSystem<InventorySystem> {
    COMPONENT(InventorySystem, GameSystem)

public:
    // TODO(inventory): raise it for each item that reaches the bag
    Event<const ItemData&> OnItemAdded;

    /// Spends a ticket on a new appearance.
    void ChangeDisplay(const Messages::ChangePlayerDisplay& change, Callback<void(bool succeeded)> onResult);

    // TODO(inventory): the bag itself; using a ticket calls EditPlayerDisplayGroup::OpenEditPlayerCostume
};

} // namespace Tarvish

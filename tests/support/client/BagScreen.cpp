/*
 * Opens the bag on items put straight into the player's inventory: the screens start first, the
 * inventory is filled and marked as loaded, and only then is the bag shown.
 */
#include "support/client/BagScreen.h"

#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::Testing {

void OpenBagOf(std::initializer_list<std::pair<std::string_view, std::string_view>> items) {
    StartScreens({"inventory/", "messagebox/"});
    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    // The list is not measured against this, so callers keep to ten items.
    bag.Capacity = 10;
    bag.State = Inventory::InventoryState::Loaded;
    for (const auto& [id, prototype] : items) {
        auto item = std::make_shared<ItemData>();
        item->Id = id;
        item->PrototypeId = prototype;
        item->Size = 1;
        bag.Items.push_back(std::move(item));
    }
    UIManager::Inventory()->Open();
}

} // namespace Tarvish::Testing

// The warehouse's section editor and the picker of where items go, over a warehouse of three sections.
#include "Samples.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/screens/warehouse/WarehouseTabConfig.h"
#include "ui/screens/warehouse/WarehouseTabSelector.h"

namespace Tarvish::Gallery {

namespace {

// Refills InventorySystem's tracking inventory and returns a reference to that one shared object,
// so both samples below show the same three sections. Each call writes the owner, type, capacity
// and sections anew, so changes an earlier sample made to them do not carry over.
Inventory& Warehouse() {
    Yaml::Util::Loader::Load();
    Inventory& warehouse = InventorySystem::Instance()->TrackingInventory();
    warehouse.OwnerId = "gallery-warehouse";
    warehouse.Type = Inventory::InventoryType::Warehouse;
    warehouse.CategoryCapacity = 10;
    warehouse.Categories = {{"Tools", 12}, {"Food", 48}, {"Seeds", 0}};
    return warehouse;
}

// The second sample is added only if adding the first returned true.
const bool registered = AddSample("Popup/WarehouseTabConfig",
                                  [](Node& popup) {
                                      // The popup is handed no inventory, so the shared one has to
                                      // be filled before Show.
                                      Warehouse();
                                      popup.Get<WarehouseTabConfig>()->Show();
                                      for (int frame = 0; frame < 8; ++frame) Frame::Step(0.05);
                                  }) &&
                        AddSample("Popup/WarehouseTabSelector", [](Node& popup) {
                            Inventory& warehouse = Warehouse();
                            auto& picker = *popup.Get<WarehouseTabSelector>();
                            // The picker takes a pointer: it must point at the shared inventory,
                            // since a local copy would end with this lambda.
                            picker.Set(&warehouse, true, {}, 4, {"Tools"});
                            picker.Show();
                            for (int frame = 0; frame < 8; ++frame) Frame::Step(0.05);
                        });

const bool decorations = AllowBlank("ui/screens/structures/DecorationGroup",
                                    "it only carries markers over things in the world, and has none of its own");

} // namespace

} // namespace Tarvish::Gallery

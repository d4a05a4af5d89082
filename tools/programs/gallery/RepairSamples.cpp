// The repair screen on a worn axe, with two mending kits in the bag, chosen or not, and with none.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/screens/repair/RepairGroup.h"
#include "ui/screens/repair/RepairKitsWidget.h"

namespace Tarvish::Gallery {

namespace {

// The bag holds shared pointers to items, so each message record is wrapped in one before it goes
// in.
std::shared_ptr<ItemData> Item(Messages::Item record) {
    auto item = std::make_shared<ItemData>();
    item->Set(record);
    return item;
}

// The ability ends up under the "repair" performance, and the tag is the same word the axe's
// repair requirement names.
Messages::Item Kit(std::string id, float ability) {
    Messages::Item kit;
    kit.Id = std::move(id);
    kit.Name = L10N::T::_("도구 손질 꾸러미");
    kit.Prototype = "tool_repair_kit";
    kit.Icon = "icon_item_repair_kit";
    kit.Level = 1;
    kit.Size = 1;
    kit.Durability = Gauge::Constant(100, 0, 100);
    kit.Tags = {{"tool_repair_kit", 1}};
    kit.Performance = {{.Id = "repair", .Nums = {{"ability", ability}}}};
    return kit;
}

// Choosing kits only makes sense together with withKits, because the selection goes by the ids of
// the two kits added here.
void ShowRepair(Node& screen, bool withKits, bool chooseKits) {
    Yaml::Util::Loader::Load();
    Messages::Item axe;
    axe.Id = "gallery-axe";
    axe.Name = L10N::T::_("돌도끼");
    axe.Prototype = "axe_stone";
    axe.Icon = "icon_item_axe_stone";
    axe.Level = 10;
    axe.Size = 2;
    axe.Durability = Gauge::Constant(100, 0, 15);
    axe.Tags = {{"axe", 10}};
    // The requirement is 55, and the kits carry 30 and 40: either number alone is below it, their
    // sum of 70 is above.
    axe.RepairRequirement = Messages::RepairRequirement{"tool_repair_kit", 55};
    auto& bag = InventorySystem::Instance()->PlayerInventory().Items;
    bag = {Item(axe)};
    // The kits go in behind the axe, so the front of the bag is still the axe when the screen is
    // opened on it.
    if (withKits) bag.insert(bag.end(), {Item(Kit("gallery-kit-1", 30)), Item(Kit("gallery-kit-2", 40))});
    auto& repair = *screen.Get<RepairGroup>();
    repair.Open(*bag.front());
    // A few frames pass after opening, so the kit list has been through its updates before items
    // are selected in it.
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.05);
    if (chooseKits) {
        repair.Kits().List().SelectItem("gallery-kit-1", true, false);
        repair.Kits().List().SelectItem("gallery-kit-2", true, false);
    }
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

// The three variants cover both kits chosen, both offered but unchosen, and a bag holding only the
// axe.
const bool registered =
    AddEntrySample(
        "ui/screens/repair/RepairGroup", [](Node& screen) { ShowRepair(screen, true, true); }, "kits") &&
    AddEntrySample(
        "ui/screens/repair/RepairGroup", [](Node& screen) { ShowRepair(screen, true, false); }, "choosing") &&
    AddEntrySample("ui/screens/repair/RepairGroup", [](Node& screen) { ShowRepair(screen, false, false); }, "no-kits");

} // namespace

} // namespace Tarvish::Gallery

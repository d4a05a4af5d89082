// Shows the bag holding a few of the tables' items, one of them chosen, one worn, one locked and one new.
#include "Samples.h"

#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::Gallery {

namespace {

constexpr int ItemCount = 17;

void FillBag() {
    Yaml::Util::Loader::Load();
    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    bag.Items.clear();
    bag.Capacity = 200;
    bag.State = Inventory::InventoryState::Loaded;
    for (const auto& [id, levels] : Yaml::PrototypeYaml::All()) {
        if (static_cast<int>(bag.Items.size()) == ItemCount) break;
        const Yaml::Prototype& prototype = levels.front();
        const int number = static_cast<int>(bag.Items.size());
        auto item = std::make_shared<ItemData>();
        item->Valid = true;
        item->Id = "sample_" + std::to_string(number);
        item->PrototypeId = id;
        item->Prototype = &prototype;
        item->Name = prototype.Name;
        item->Description = prototype.Description;
        item->Level = prototype.MinLevel + number;
        item->Size = 1 + number % 3;
        item->Icon = {prototype.Icon, "",
                      ItemIconTex::MakeFromTableKey(prototype.ColorR, prototype.ColorG, prototype.ColorB, number)};
        item->IsEquipments = number == 1;
        item->SafeLevel = number == 2 ? SafeLevel::Locked : SafeLevel::None;
        item->IsNew = number == 3;
        bag.Items.push_back(std::move(item));
    }
}

void ShowBag(Node& screen, bool choose) {
    FillBag();
    auto& bag = *screen.Get<InventoryGroup>();
    bag.Open();
    if (choose) bag.Container()->SelectOnRefresh("sample_4");
}

const bool registered =
    AddSample(
        "ui/screens/inventory/InventoryGroup", [](Node& screen) { ShowBag(screen, true); }, "chosen") &&
    AddSample("ui/screens/inventory/InventoryGroup", [](Node& screen) { ShowBag(screen, false); }, "nothing_chosen");

} // namespace

} // namespace Tarvish::Gallery

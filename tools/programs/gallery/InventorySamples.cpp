// Shows the bag holding items as the local server makes them, arrived as its records do: one chosen, one worn, one
// locked and one new; beside a pet's bag and a warehouse's sections; and the character screen's equipment page over
// the same bag.
#include "SampleCharacter.h"
#include "Samples.h"

#include "app/GameManager.h"
#include "data/constants/Constants.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "offline/world/Cheats.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/equipment/EquipQuickSlotWidget.h"
#include "ui/screens/equipment/EquipWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::Gallery {

namespace {

constexpr int ItemCount = 17;
constexpr const char* Player = "gallery_player";

std::vector<Messages::Item> MakeItems() {
    std::vector<Messages::Item> items;
    int seen = 0;
    for (const auto& [id, levels] : Yaml::PrototypeYaml::All()) {
        if (static_cast<int>(items.size()) == ItemCount) break;
        // Every third prototype: clothes, tools, materials, food and seeds side by side.
        if (seen++ % 3 != 0) continue;
        const int number = static_cast<int>(items.size());
        auto item = Offline::Cheats::MakeItem(id, levels.front().MinLevel + number);
        if (!item) continue;
        item->Id = "sample_" + std::to_string(number);
        Offline::Cheats::ApplyDefaultColors(*item, levels.front(), number);
        // A worn one, a broken one, a modified one and an unstable one among them, to show their marks. The unstable
        // one's icon glitches in short bursts, so a picture may catch it cut into shifted bands with red, green and
        // blue ghosts of it behind.
        if (number == 4) {
            item->Durability = Gauge::Constant(1, 0, 0.1f);
            // Worked below its level, with two reform slots: the panel's badge and reform page.
            item->OriginalLevel = item->Level + 2;
            item->ReformSlots =
                std::vector<Messages::ReformSlot>{{.Index = 0, .Tags = {{.Id = "weapon", .Level = 1}}}, {.Index = 1}};
        }
        if (number == 7) item->Durability = Gauge::Constant(1, 0, 0);
        if (number == 9) item->Unstable = true;
        // Twice modified: its pips along the top.
        if (number == 5) item->ModifiedCount = 2;
        items.push_back(std::move(*item));
    }
    return items;
}

/// The slot that the item is worn on; empty for one that is not worn.
std::string SlotOf(const Messages::Item& item) {
    for (const auto& performance : item.Performance)
        if (const auto slot = performance.Strs.find("slot"); slot != performance.Strs.end()) return slot->second;
    return {};
}

/// Through the handlers of the inventory and equipment systems, as the local server's records would come.
void FillBag() {
    Yaml::Util::Loader::Load();
    GameManager::PlayerId = Player;
    std::vector<Messages::Item> items = MakeItems();
    Messages::Item added = items.back();
    items.pop_back();
    auto& frontend = Connections::Frontend();
    frontend.Handle(
        Messages::Inventory{.EntityId = Player,
                            .InventoryItems = {.EntityId = Player, .Items = items},
                            .InventoryInfos = {.EntityId = Player, .MaxSize = 200, .LockedItemIds = {"sample_2"}}});
    Messages::Equipments worn{.CurrentType = Shared::Item::EquipSlotType::Slot1};
    worn.Presets[Shared::Item::EquipSlotType::Slot1];
    if (const auto garment = std::ranges::find_if(items, [](const auto& item) { return !SlotOf(item).empty(); });
        garment != items.end())
        worn.Presets[Shared::Item::EquipSlotType::Slot1].ItemSlots[SlotOf(*garment)] = *garment;
    frontend.Handle(worn);
    // After the first full inventory an arrival is marked new.
    frontend.Handle(Messages::InventoryUpdated{.EntityId = Player, .Items = {added}});
}

/// With `chosen`, that item is chosen: the broken hammer shows its reform page, the cap is a garment that offers Equip.
void ShowBag(Node& screen, const char* chosen) {
    FillBag();
    auto& bag = *screen.Get<InventoryGroup>();
    bag.Open();
    if (chosen) bag.Container()->SelectOnRefresh(chosen);
}

/// On the kind of the animals' reins, which the samples hold none of: the grid says so.
void ShowEmptyKind(Node& screen) {
    ShowBag(screen, nullptr);
    screen.Get<InventoryGroup>()->Container()->OnCategorySelect(10);
}

/// A pair of reins chosen, which shows its tamed pet's card.
void ShowReins(Node& screen) {
    FillBag();
    auto reins = Offline::Cheats::MakeItem("reins_mossback", 1);
    if (!reins) return;
    reins->Id = "sample_reins";
    Connections::Frontend().Handle(Messages::InventoryUpdated{.EntityId = Player, .Items = {*reins}});
    auto& bag = *screen.Get<InventoryGroup>();
    bag.Open();
    bag.Container()->SelectOnRefresh(reins->Id);
}

/// Beside a pet's bag, which holds a few of the samples.
void ShowBesidePet(Node& screen) {
    FillBag();
    constexpr const char* Pet = "sample_pet";
    std::vector<Messages::Item> carried = MakeItems();
    carried.resize(5);
    for (auto& item : carried) item.Id = "carried_" + item.Id;
    auto& bag = *screen.Get<InventoryGroup>();
    bag.OpenPetInventory(Pet);
    Connections::Frontend().Handle(Messages::Inventory{.EntityId = Pet,
                                                       .InventoryItems = {.EntityId = Pet, .Items = carried},
                                                       .InventoryInfos = {.EntityId = Pet, .MaxSize = 20}});
    bag.Container()->OnTabSelect(1);
}

/// Beside a warehouse of two sections, one empty, with room for more: the button that adds a section stands after
/// their tabs.
void ShowBesideWarehouse(Node& screen) {
    FillBag();
    Inventory& warehouse = InventorySystem::Instance()->TrackingInventory();
    warehouse.OwnerId = "gallery-warehouse";
    warehouse.Type = Inventory::InventoryType::Warehouse;
    warehouse.Capacity = Yaml::Constants::Instance()->Warehouse.SectionSize;
    warehouse.CategoryCapacity = 10;
    warehouse.Categories = {{"Tools", 12}, {"Seeds", 0}};
    warehouse.Requested();
    screen.Get<InventoryGroup>()->Open();
}

/// Three presets, the second worn and the third locked, with the column unfolded.
void ShowQuickSlots(Node& screen) {
    Yaml::Util::Loader::Load();
    using Shared::Item::EquipSlotType;
    Messages::Equipments presets{.CurrentType = EquipSlotType::Slot2};
    presets.Presets[EquipSlotType::Slot1];
    presets.Presets[EquipSlotType::Slot2];
    presets.Presets[EquipSlotType::Slot3].IsLocked = true;
    Connections::Frontend().Handle(presets);
    if (auto* slots = screen.GetInChildren<EquipQuickSlotWidget>()) slots->Show(true);
}

void ShowEquipment(Node& screen, EquipSystem::Slot slot) {
    FillBag();
    auto& character = *screen.Get<CharacterInfoGroup>();
    character.Open();
    ShowSampleCharacter(character);
    character.Equip()->SelectEquipPreset(Shared::Item::EquipSlotType::Slot1);
    if (slot != EquipSystem::Slot::Invalid) character.Equip()->SelectSlot(slot);
}

const bool registered =
    AddSample(
        "ui/screens/inventory/InventoryGroup", [](Node& screen) { ShowBag(screen, "sample_4"); }, "chosen") &&
    AddSample(
        "ui/screens/inventory/InventoryGroup", [](Node& screen) { ShowBag(screen, "sample_3"); }, "garment") &&
    AddSample(
        "ui/screens/inventory/InventoryGroup", [](Node& screen) { ShowBag(screen, nullptr); }, "nothing_chosen") &&
    AddSample("ui/screens/inventory/InventoryGroup", ShowReins, "reins") &&
    AddSample("ui/screens/inventory/InventoryGroup", &ShowEmptyKind, "empty_kind") &&
    AddSample("ui/screens/inventory/InventoryGroup", &ShowBesidePet, "beside_pet") &&
    AddSample("ui/screens/inventory/InventoryGroup", &ShowBesideWarehouse, "beside_warehouse") &&
    AddSample("ui/screens/equipment/EquipQuickSlots", &ShowQuickSlots) &&
    AddSample(
        "ui/screens/character/CharacterInfoGroup", [](Node& screen) { ShowEquipment(screen, EquipSystem::Slot::Body); },
        "body") &&
    AddSample(
        "ui/screens/character/CharacterInfoGroup",
        [](Node& screen) { ShowEquipment(screen, EquipSystem::Slot::Invalid); }, "no_slot") &&
    AllowBlank("ui/screens/currency/CurrencyGroup",
               "the wallet bar shows only over screens that ask for currencies: see the bag's pictures");

} // namespace

} // namespace Tarvish::Gallery

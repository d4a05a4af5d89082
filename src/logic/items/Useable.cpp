/*
 * Works out which actions a selection of items offers and whether an offered one can be taken now.
 * GetUsable sets flags for one item in an array indexed by UseType, FillUsable gathers the flags
 * of the whole selection and turns them into a list, and CheckEnableUseType is a separate test for
 * one action. Flags are only added until the end of GetUsable, where a local island takes back the
 * ones that need an online server.
 */
#include "logic/items/Useable.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"

#include <map>

namespace Tarvish::Useable {
namespace {

using Mode = Inventory::InventoryMode;

bool Online() {
    return GameManager::ClusterMode == ClusterMode::Online;
}

/// Uses whose requests only an online server answers: using, eating, learning from or opening an item, binding a pet
/// to its reins, a ticket's change of looks and a repair. A local island offers none of them.
constexpr UseType OnlineUses[] = {UseType::Eat,           UseType::Drink,   UseType::Ticket,
                                  UseType::GainRecipes,   UseType::Use,     UseType::OpenBox,
                                  UseType::ChangeDisplay, UseType::Imprint, UseType::Repair};

// An item without durability gives -1, which is neither above 0 nor a real ratio. Equip therefore
// turns it down, while a test for a low ratio must first check that Durability exists.
float DurabilityRatio(const ItemData& item) {
    return item.Durability ? item.Durability->Ratio() : -1;
}

} // namespace

// Tests whether the entry has a value, not what the value is, so an entry already set to false
// would stay false.
void AddType(UseTypes& types, UseType type) {
    auto& entry = types[static_cast<std::size_t>(type)];
    if (!entry) entry = true;
}

// Several tags may lead to the same action, and a tag outside the table adds nothing. Reins are
// handled before the table because their action depends on the state of the game as well as on the
// tag.
void FillTagUsable(const std::string& tagId, UseTypes& types) {
    static const std::map<std::string, UseType, std::less<>> TagUses{{"eatable", UseType::Eat},
                                                                     {"drinkable", UseType::Drink},
                                                                     {"skill_reset", UseType::Ticket},
                                                                     {"display_changes", UseType::ChangeDisplay},
                                                                     {"gender_changes", UseType::ChangeDisplay},
                                                                     {"gain_recipes", UseType::GainRecipes},
                                                                     {"gain_blueprints", UseType::GainRecipes},
                                                                     {"gain_motions", UseType::GainRecipes},
                                                                     {"usable", UseType::Use}};
    if (tagId == "reins") {
        if (GameManager::MayGraze()) AddType(types, UseType::Grazing);
        return;
    }
    if (const auto found = TagUses.find(tagId); found != TagUses.end()) AddType(types, found->second);
}

bool IsMultiUse(UseType type) {
    return type == UseType::ResurrectionRewards || type == UseType::TakeOut || type == UseType::PutIn;
}

// The early returns set the scope. Moving an item between inventories is decided first, so it is
// offered in every mode; Exchange offers nothing more, Dead adds only the resurrection choice, and
// an item outside the player's own inventory stops at TakeOut.
void GetUsable(const ItemData* item, const Inventory& current, const Inventory* other, Mode mode, UseTypes& types) {
    if (!item) return;
    const bool isPlayers = current.Type == Inventory::InventoryType::Player;
    if (other) AddType(types, isPlayers ? UseType::PutIn : UseType::TakeOut);
    if (mode == Mode::Exchange) return;
    if (mode == Mode::Dead) return AddType(types, UseType::ResurrectionRewards);
    if (!isPlayers) return;
    for (const TagData& tag : item->Tags()) FillTagUsable(tag.Id, types);
    if (const PlayerBehavior* me = PlayerBehavior::LocalPlayer(); !Online() && me) {
        const auto model = ItemUtil::GetModel(item, me->IsMale());
        if (model && !model->empty()) AddType(types, UseType::Dye);
    }
    // The pet test comes first, so a pet that also has reins gets Imprint and not Taming.
    if (item->IsDomesticatedPet())
        AddType(types, UseType::Imprint);
    else if (item->Reins)
        AddType(types, UseType::Taming);
    // A worn item can be taken off whatever its durability, but one with a ratio of 0 cannot be
    // put on.
    if (item->HasAttribute("slot")) {
        if (item->IsEquipments)
            AddType(types, UseType::UnEquip);
        else if (DurabilityRatio(*item) > 0)
            AddType(types, UseType::Equip);
    }
    if (item->Capsule) AddType(types, UseType::Place);
    // The check of Durability is needed because the -1 of an item without it would pass as below
    // 0.2. A ratio of 0.19 offers Repair, 0.5 does not.
    if (item->IsRepairable() && item->Durability && DurabilityRatio(*item) < 0.2f) AddType(types, UseType::Repair);
    if (item->Blueprint) AddType(types, UseType::Build);
    if (item->LootBox) AddType(types, UseType::OpenBox);
    // Must stay last: the tags and the checks above may have set any of these flags.
    if (!Online())
        for (const UseType type : OnlineUses) types[static_cast<std::size_t>(type)].reset();
}

// The list follows the order of the enum, not of the items. Two food items lose Eat, since it is
// not a multiple use, but keep PutIn. A null item adds no action yet still counts towards the size
// of the selection.
void FillUsable(std::vector<UseType>& result, const std::vector<const ItemData*>& items, const Inventory& current,
                const Inventory* other, Mode mode) {
    result.clear();
    if (items.empty()) return;
    UseTypes types{};
    for (const ItemData* item : items) GetUsable(item, current, other, mode, types);
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto type = static_cast<UseType>(i);
        if (types[i].value_or(false) && (items.size() < 2 || IsMultiUse(type))) result.push_back(type);
    }
}

bool CheckEnableUseType(const std::vector<const ItemData*>& items, UseType type) {
    switch (type) {
    case UseType::Taming: return false;
    case UseType::Imprint: return items.size() == 1 && items.front()->CanImprint();
    case UseType::ChangeDisplay:
    case UseType::Place:
    case UseType::Build:
    case UseType::Dye: return items.size() < 2;
    // Taking out means putting into the player's inventory, so that is the one asked for room.
    case UseType::TakeOut: return InventorySystem::Instance()->PlayerInventory().CanPutIn(items);
    case UseType::PutIn: {
        const Inventory& tracked = InventorySystem::Instance()->TrackingInventory();
        // The order matters: an inventory in the Invalid state accepts before its other properties
        // are read, and OnlyTakeOut refuses even a warehouse, which would otherwise accept without
        // CanPutIn.
        if (tracked.State == Inventory::InventoryState::Invalid) return true;
        if (tracked.OnlyTakeOut) return false;
        if (tracked.Type == Inventory::InventoryType::Warehouse) return true;
        return tracked.CanPutIn(items);
    }
    default: return true;
    }
}

} // namespace Tarvish::Useable

/*
 * Keeps the worn-item presets as the server last sent them and turns equip, unequip and preset
 * changes into requests. Equipping changes nothing in the presets here: EquipItem settles the slot
 * name, RequestEquipMsg sends it, and the stored slots change when an Equipments message reaches
 * OnEquipments. The queries read that stored map and look item ids up in InventorySystem.
 * CurrentEquipPreset is Invalid until the first Equipments message or an accepted ChangePreset.
 * OnAwake has to run first, since it fills the map with the presets that OnEquipments can update.
 */
#include "logic/equipment/EquipSystem.h"

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EquipSystem);

namespace {

using PresetType = Shared::Item::EquipSlotType;

constexpr float RefusalSeconds = 3;

// A null item or one without a slot attribute matches no slot, so the results of GetBody and
// GetWeapon can be passed in unchecked.
bool SlotIs(const ItemData* item, std::string_view slot) {
    const std::string* value = item ? item->GetStringAttribute("slot") : nullptr;
    return value && *value == slot;
}

} // namespace

void EquipSystem::OnAwake() {
    // OnEquipments walks these entries and adds none, so a preset type that is not seeded here
    // would be ignored when the server sends it.
    for (const PresetType type : EnumerateEquipPresetTypes(true)) _equipPresets[type] = {};
    CurrentEquipPreset = PresetType::Invalid;
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::Equipments>(this, &EquipSystem::OnEquipments);
    frontend.On<Messages::AttachableAccessories>(this, [this](const Messages::AttachableAccessories& record) {
        _attachableAccessories = record.Accessories;
        AttachableAccessoriesChanged.Raise();
    });
    // Accessories are an online server's; a local island offers none.
    GameManager::Instance()->AddOnReady(this, [] {
        if (GameManager::ClusterMode == ClusterMode::Online)
            Connections::Frontend().Send(Messages::GetAttachableAccessories{});
    });
}

std::vector<PresetType> EquipSystem::EnumerateEquipPresetTypes(bool includeAvatar) {
    std::vector<PresetType> types{PresetType::Avatar, PresetType::Slot1, PresetType::Slot2,
                                  PresetType::Slot3,  PresetType::Slot4, PresetType::Season2};
    // Avatar has to stay first in the list, because it is dropped by position.
    if (!includeAvatar) types.erase(types.begin());
    return types;
}

// Null for a type that OnAwake did not seed, such as Invalid. A hidden preset is still returned,
// so callers that care must test IsHidden.
const EquipSystem::EquipPreset* EquipSystem::GetEquipPreset(PresetType type) const {
    const auto found = _equipPresets.find(type);
    return found == _equipPresets.end() ? nullptr : &found->second;
}

bool EquipSystem::IsLockedPreset(PresetType type) const {
    const EquipPreset* preset = GetEquipPreset(type);
    return preset && preset->IsLocked;
}

// The share of the unlock period still to run: from 100 to 200, at time 175, it is 25 / 100 =
// 0.25. The clamp gives 1 before the period starts and 0 after it ends.
float EquipSystem::GetPresetRemainRatio(PresetType type) const {
    const EquipPreset* preset = GetEquipPreset(type);
    if (!preset || !preset->UnlockSince || !preset->UnlockUntil) return -1;
    const double span = *preset->UnlockUntil - *preset->UnlockSince;
    // An empty or reversed period counts as over, which also keeps the division below away from
    // zero.
    if (span <= 0) return 0;
    return static_cast<float>(std::clamp((*preset->UnlockUntil - Gauge::CurrentTime()) / span, 0.0, 1.0));
}

double EquipSystem::GetPresetRemainTime(PresetType type) const {
    const EquipPreset* preset = GetEquipPreset(type);
    // Both ends must be known although only the later one is used, so this has a period exactly
    // when GetPresetRemainRatio does.
    if (!preset || !preset->UnlockSince || !preset->UnlockUntil) return 0;
    return *preset->UnlockUntil - Gauge::CurrentTime();
}

// Relies on DurabilityState being ordered from good to bad, since std::max picks the worst. Slots
// whose item is not found, or which has no durability state, are skipped, so an unknown or empty
// preset is Good.
DurabilityState EquipSystem::GetDurabilityState(PresetType type) const {
    DurabilityState worst = DurabilityState::Good;
    const EquipPreset* preset = GetEquipPreset(type);
    if (!preset) return worst;
    for (const auto& [slot, itemId] : preset->SlotItems) {
        const ItemData* item = InventorySystem::Instance()->FindItem(itemId);
        DurabilityState state{};
        float period = 0;
        if (item && item->GetDurabilityState(state, period)) worst = std::max(worst, state);
    }
    return worst;
}

// Points into the stored preset, so the text changes with the next Equipments message. Null means
// no current preset, while an empty string means a preset without a title.
const std::string* EquipSystem::GetCurrentTitleId() const {
    const EquipPreset* preset = GetEquipPreset(CurrentEquipPreset);
    return preset ? &preset->TitleId : nullptr;
}

ItemData* EquipSystem::GetBody(PresetType type) const {
    return FindEquippedItem(type, {"body", "hoody"});
}

ItemData* EquipSystem::GetWeapon(PresetType type) const {
    return FindEquippedItem(type, {"main", "both"});
}

// The order of the names is the order of preference. A slot whose id finds no item in the
// inventory does not end the search; the next name is tried.
ItemData* EquipSystem::FindEquippedItem(PresetType type, std::initializer_list<std::string_view> slotNames) const {
    const EquipPreset* preset = GetEquipPreset(type);
    if (!preset) return nullptr;
    for (const std::string_view slot : slotNames) {
        const auto found = preset->SlotItems.find(std::string(slot));
        if (found == preset->SlotItems.end()) continue;
        if (ItemData* item = InventorySystem::Instance()->FindItem(found->second)) return item;
    }
    return nullptr;
}

bool EquipSystem::IsEquippedItem(const ItemData& item) const {
    // An avatar item is looked for on the avatar preset alone, the same choice that EquipItem
    // makes, so that the toggle there tests the preset it will change.
    const PresetType type = item.HasTag(AttrForAvatarEquip) ? PresetType::Avatar : CurrentEquipPreset;
    const EquipPreset* preset = GetEquipPreset(type);
    return preset && std::ranges::any_of(preset->SlotItems, [&](const auto& slot) { return slot.second == item.Id; });
}

void EquipSystem::EquipItem(const ItemData* item) {
    const std::string* slot = item ? item->GetStringAttribute("slot") : nullptr;
    if (!slot || slot->empty()) return;
    const PresetType type = item->HasTag(AttrForAvatarEquip) ? PresetType::Avatar : CurrentEquipPreset;
    // A null item is the request to take off, which makes a second call on a worn item undo the
    // first.
    EquipItem(type, *slot, IsEquippedItem(*item) ? nullptr : item);
}

// Screens may name the general slot while the item or preset uses a two-slot one: "main" becomes
// "both" and "body" becomes "hoody". A hoody blocks "head" and a "both" weapon blocks "sub"; these
// are refused here without asking the server.
void EquipSystem::EquipItem(PresetType type, std::string slotName, const ItemData* item, Callback<> onReplied) {
    std::string itemId;
    if (item) {
        if (slotName == "main" && SlotIs(item, "both"))
            slotName = "both";
        else if (slotName == "body" && SlotIs(item, "hoody"))
            slotName = "hoody";
        if ((slotName == "head" && SlotIs(GetBody(type), "hoody")) ||
            (slotName == "sub" && SlotIs(GetWeapon(type), "both"))) {
            UIManager::SystemMsg(L10N::T::_("장비를 착용할 수 없습니다"), RefusalSeconds);
            // Nothing goes out, so the caller's wait ends here.
            if (onReplied) onReplied();
            return;
        }
        itemId = item->Id;
    } else {
        const EquipPreset* preset = GetEquipPreset(type);
        if (!preset) {
            if (onReplied) onReplied();
            return;
        }
        // Taking off names only the general slot, so when "main" is empty the weapon is sought
        // under "both", and likewise "body" under "hoody".
        if (!preset->SlotItems.contains(slotName)) {
            if (slotName == "main")
                slotName = "both";
            else if (slotName == "body")
                slotName = "hoody";
        }
    }
    RequestEquipMsg(type, slotName, itemId, std::move(onReplied));
    // Raised without waiting for the server's answer, and with the slot name after the
    // substitutions above.
    EquipRequested.Raise(slotName, item != nullptr);
}

// An empty item id is what marks an unequip. With the Invalid preset nothing is sent, and the
// callback runs at once so that the caller does not wait for an answer.
void EquipSystem::RequestEquipMsg(PresetType type, const std::string& slotName, const std::string& itemId,
                                  Callback<> onReplied) {
    if (type == PresetType::Invalid) {
        if (onReplied) onReplied();
        return;
    }
    const bool equip = !itemId.empty();
    Connections::Frontend()
        .Send(Messages::Equip{
            .SlotName = slotName, .SlotType = type, .ItemId = itemId, .Action = equip ? "equip" : "unequip"})
        .All(Instance().Get(), [equip, onReplied] {
            SoundManager::PlayEvent(equip ? "ui_menu_equip_item_equip_on" : "ui_menu_equip_item_equip_off");
            if (onReplied) onReplied();
        });
}

void EquipSystem::ChangePreset(PresetType type, Callback<> onReplied) {
    // A local server keeps one preset, the one worn, so there is none to change to.
    if (GameManager::ClusterMode != ClusterMode::Online) {
        if (onReplied) onReplied();
        return;
    }
    Connections::Frontend()
        .Send(Messages::ChangeEquipSlotType{.SlotType = type})
        .On<Messages::OK>(this,
                          [this, type, onReplied] {
                              // The preset switches only once the server has agreed. It is set
                              // before the inventory, the callback and the event, so all of them
                              // already see the new one.
                              CurrentEquipPreset = type;
                              InventorySystem::Instance()->UpdateEquipments(type);
                              SoundManager::PlayEvent("ui_menu_equip_item_equip_on");
                              if (onReplied) onReplied();
                              ChangePresetSucceeded.Raise();
                          })
        .Rest(this, [onReplied] {
            if (onReplied) onReplied();
        });
}

void EquipSystem::AttachAccessory(const std::string& accessoryId) {
    // Offline there is only "no flag" to choose.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // Nothing waits for an answer, which the server does not give; a refusal still reaches the connection's handler.
    if (accessoryId.empty())
        Connections::Frontend().Send(Messages::ResetAccessory{});
    else
        Connections::Frontend().Send(Messages::AttachAccessory{.AccessoryId = accessoryId});
}

void EquipSystem::OnEquipments(const Messages::Equipments& record) {
    CurrentEquipPreset = record.CurrentType;
    for (auto& [type, preset] : _equipPresets) {
        const auto sent = record.Presets.find(type);
        if (sent == record.Presets.end()) {
            // Only the flag changes for a preset that was not sent; its earlier slots, title and
            // times stay.
            preset.IsHidden = true;
            continue;
        }
        const Messages::EquipmentSlot& slot = sent->second;
        preset.IsHidden = false;
        preset.TitleId = slot.TitleId.value_or("");
        preset.UnlockSince = slot.UnlockSince;
        preset.UnlockUntil = slot.UnlockUntil;
        preset.IsLocked = slot.IsLocked;
        // Emptied first, or items taken off since the last message would still count as worn.
        preset.SlotItems.clear();
        for (const auto& [name, item] : slot.ItemSlots) preset.SlotItems[name] = item.Id;
    }
    // Comes after the presets are refilled and before the event, so listeners to EquipmentsUpdated
    // find the inventory already told.
    InventorySystem::Instance()->UpdateEquipments(record.CurrentType);
    EquipmentsUpdated.Raise();
}

} // namespace Tarvish

// The records of equipment presets and accessories.
#pragma once

#include "core/shared/Item.h"
#include "net/messages/items/Items.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One equipment preset: the item in each named slot, the lock and its unlock period, the character title.
struct EquipmentSlot {
    OrderedMap<std::string, Item> ItemSlots;
    bool IsLocked = false;
    std::optional<double> UnlockSince;
    std::optional<double> UnlockUntil;
    std::optional<std::string> TitleId;
    NESTED_RECORD(ItemSlots, IsLocked, UnlockSince, UnlockUntil, TitleId)
};

// ---- Requests ----

/// Asks which accessories can be attached.
struct GetAttachableAccessories {
    RECORD(9823457)
};

struct AttachAccessory {
    std::string AccessoryId;
    RECORD(9823459, AccessoryId)
};

/// Switches to another equipment preset.
struct ChangeEquipSlotType {
    Shared::Item::EquipSlotType SlotType{};
    RECORD(81534, SlotType)
};

/// Action is "equip" or "unequip".
struct Equip {
    std::string SlotName;
    Shared::Item::EquipSlotType SlotType{};
    std::string ItemId;
    std::string Action;
    RECORD(10, SlotName, SlotType, ItemId, Action)
};

/// Takes the attached accessory off.
struct ResetAccessory {
    RECORD(9823460)
};

// ---- Answers and notices ----

struct AttachableAccessories {
    std::vector<std::string> Accessories;
    RECORD(9823458, Accessories)
};

struct Equipments {
    Shared::Item::EquipSlotType CurrentType{};
    OrderedMap<Shared::Item::EquipSlotType, EquipmentSlot> Presets;
    RECORD(111, CurrentType, Presets)
    SENT_BY_LOCAL_SERVER
};

// ---- Part of the protocol, but not used by this client ----

struct GetEquipments {
    RECORD(2014)
};

} // namespace Tarvish::Messages

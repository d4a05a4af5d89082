// The player's equipment: the presets of worn items, which one is worn, and the accessories that can be attached. The
// items themselves stay in the bag, where each worn one is marked.
#pragma once

#include "app/GameSystem.h"
#include "core/shared/Item.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "logic/items/ItemData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Equipments;
}

class EquipSystem : public GameSystem<EquipSystem> {
    COMPONENT(EquipSystem, GameSystem)

public:
    using EquipSlotType = Shared::Item::EquipSlotType;

    /// The slots that the equipment screens show.
    NESTED_ENUM(Slot, Invalid = -1, Precious, Head, Main = 3, Body, Sub, Gloves, Shoes, Bag);

    /// Items with this tag go on the avatar preset, whatever preset is worn.
    static constexpr const char* AttrForAvatarEquip = "equipment_avatar";

    struct EquipPreset {
        /// The server's last equipment did not hold it.
        bool IsHidden = false;
        bool IsLocked = false;
        std::string TitleId;
        std::optional<double> UnlockSince;
        std::optional<double> UnlockUntil;
        /// Slot name to item id.
        OrderedMap<std::string, std::string> SlotItems;
    };

    /// The slot name, and whether it was an equip.
    Event<const std::string&, bool> EquipRequested;
    Event<> EquipmentsUpdated;
    Event<> ChangePresetSucceeded;
    Event<> AttachableAccessoriesChanged;

    EquipSlotType CurrentEquipPreset = EquipSlotType::Invalid;

    void OnAwake() override;

    static std::vector<EquipSlotType> EnumerateEquipPresetTypes(bool includeAvatar);
    const EquipPreset* GetEquipPreset(EquipSlotType type) const;
    bool IsLockedPreset(EquipSlotType type) const;
    /// -1 without an unlock period.
    float GetPresetRemainRatio(EquipSlotType type) const;
    /// Seconds; 0 without an unlock period, below 0 once it is over.
    double GetPresetRemainTime(EquipSlotType type) const;
    /// The worst state of the preset's items in the bag.
    DurabilityState GetDurabilityState(EquipSlotType type) const;
    const std::string* GetCurrentTitleId() const;
    ItemData* GetBody(EquipSlotType type) const;
    ItemData* GetWeapon(EquipSlotType type) const;
    ItemData* FindEquippedItem(EquipSlotType type, std::initializer_list<std::string_view> slotNames) const;
    bool IsEquippedItem(const ItemData& item) const;
    const std::vector<std::string>& AttachableAccessories() const { return _attachableAccessories; }

    /// Puts the item on, or takes it off when it is worn.
    void EquipItem(const ItemData* item);
    /// Without an item, takes off whatever is on the slot.
    void EquipItem(EquipSlotType type, std::string slotName, const ItemData* item, Callback<> onReplied = {});
    static void RequestEquipMsg(EquipSlotType type, const std::string& slotName, const std::string& itemId,
                                Callback<> onReplied = {});
    void ChangePreset(EquipSlotType type, Callback<> onReplied = {});
    /// Without an id, takes the attached one off.
    static void AttachAccessory(const std::string& accessoryId);

private:
    void OnEquipments(const Messages::Equipments& record);

    std::map<EquipSlotType, EquipPreset> _equipPresets;
    std::vector<std::string> _attachableAccessories;
};

} // namespace Tarvish

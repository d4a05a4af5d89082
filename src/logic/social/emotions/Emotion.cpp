/*
 * Gives emoticons and motions their ownership and favourite state and the order in which lists
 * show them. Both Less functions rank entries by FavoriteIndex, which depends on availability, so
 * a list has to be sorted again after SetAvailable or SetFavorite. A motion also ranks by whether
 * worn equipment brings it; that answer is looked up once and kept until OnDirty drops it.
 */
#include "logic/social/emotions/Emotion.h"

#include "data/social/Emotions.h"
#include "engine/base/Strings.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"

#include <algorithm>
#include <cctype>

namespace Tarvish::Logic::Social {

namespace {

/// Ordinal, ignoring case.
int CompareText(std::string_view a, std::string_view b) {
    // Taking unsigned char keeps bytes above 127 within the range std::tolower accepts.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto [ia, ib] = std::ranges::mismatch(a, b, {}, lower, lower);
    if (ia == a.end()) return ib == b.end() ? 0 : -1;
    if (ib == b.end()) return 1;
    return lower(*ia) < lower(*ib) ? -1 : 1;
}

/// -1, 0 or 1 for the favourite indexes: an indexed one comes first, and two go by their indexes.
int CompareIndexes(std::optional<int> a, std::optional<int> b) {
    if (a && b) return *a == *b ? 0 : (*a < *b ? -1 : 1);
    if (a) return -1;
    if (b) return 1;
    return 0;
}

bool PresetHasMotion(const EquipSystem& equip, Shared::Item::EquipSlotType type, const std::string& key) {
    const auto* preset = equip.GetEquipPreset(type);
    if (!preset || !InventorySystem::HasInstance()) return false;
    for (const auto& [slot, itemId] : preset->SlotItems) {
        const ItemData* item = InventorySystem::Instance()->FindItem(itemId);
        if (item && std::ranges::find(item->EmotionalMotions, key) != item->EmotionalMotions.end()) return true;
    }
    return false;
}

} // namespace

// The badge is named from the member Key, which is initialised first; the parameter has been moved
// from by then. The class name in front keeps an emoticon and a motion with equal keys apart.
EmotionBase::EmotionBase(std::string key, bool free, bool purchaseable, std::string_view className)
    : Key(std::move(key)), Free(free), _purchaseable(purchaseable), _available(free),
      _notification(NotificationType::Important, Concat(className, ":", Key)) {
    _notification.Refresh();
}

void EmotionBase::SetAvailable(bool available) {
    _available = available;
    OnDirty();
}

// Losing availability only hides the stored index; it counts again once the emotion is usable.
std::optional<int> EmotionBase::FavoriteIndex() const {
    return _favorite && _available ? _favoriteIndex : std::nullopt;
}

void EmotionBase::SetFavorite(bool favorite, std::optional<int> index) {
    _favorite = favorite;
    _favoriteIndex = index;
}

Emoticon::Emoticon(const Yaml::Emoticon& row)
    : EmotionBase(row.Id, row.Free, true, "Emoticon"), Icon(row.Icon),
      UIIcon(row.Icon.empty() ? std::string() : "icon_" + row.Icon) {}

// Two equal indexes compare as neither less, so a stable sort leaves them as they stood.
bool Emoticon::Less(const Emoticon& a, const Emoticon& b) {
    if (const int byIndex = CompareIndexes(a.FavoriteIndex(), b.FavoriteIndex())) return byIndex < 0;
    if (a.FavoriteIndex()) return false;
    return CompareText(a.Icon, b.Icon) < 0;
}

Motion::Motion(std::string key, const Yaml::Motion& row)
    : EmotionBase(std::move(key), row.Free, row.Available, "Motion"), MotionNames(row.MotionNames),
      Name(row.Name.ToString()), Tier(row.Tier), PaybackMileage(row.PaybackMileage) {}

// A negative answer is cached too, even one given while there is no EquipSystem, so equipment
// changes must be followed by MarkAsChanged.
bool Motion::IsEquipmentsMotion() {
    if (_byEquipments) return *_byEquipments;
    bool found = false;
    if (EquipSystem::HasInstance()) {
        const EquipSystem& equip = *EquipSystem::Instance();
        found = PresetHasMotion(equip, equip.CurrentEquipPreset, Key) ||
                PresetHasMotion(equip, Shared::Item::EquipSlotType::Avatar, Key);
    }
    _byEquipments = found;
    return found;
}

// Takes non-const motions because the equipment check may fill their caches. A favourite that is
// not usable has no index, yet still precedes non-favourites.
bool Motion::Less(Motion& a, Motion& b) {
    if (a.IsEquipmentsMotion() != b.IsEquipmentsMotion()) return a.IsEquipmentsMotion();
    if (a.Favorite() != b.Favorite()) return a.Favorite();
    if (const int byIndex = CompareIndexes(a.FavoriteIndex(), b.FavoriteIndex())) return byIndex < 0;
    if (a.FavoriteIndex()) return false;
    if (a.Tier != b.Tier) return static_cast<int>(a.Tier) < static_cast<int>(b.Tier);
    return CompareText(a.Name, b.Name) < 0;
}

} // namespace Tarvish::Logic::Social

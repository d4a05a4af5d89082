/*
 * Listens for crafted and gathered items and turns each into a flight request for the icon widget.
 * PlaceCorners works out the two bag positions from the screen size, on awake and after each
 * resize, and the requests made here use them as a start or an end. A position is copied into its
 * request, so a resize does not redirect icons already queued or flying.
 */
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"

#include "logic/crafting/CraftSystem.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/crafting/Crafting.h"
#include "ui/framework/screens/UIManager.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(IconMoveEffectGroup, _iconMoveEffectWidget);

namespace {

/// How far from the centre, towards the bottom-left corner, the bag takes the loot.
constexpr float LootDistance = 150;
/// How far the materials start in from the bottom-left corner.
constexpr float PutInInset = 100;

// The icon is worked out by ItemData, so a temporary one is built from the message and its icon
// returned by value.
ItemIcon IconOf(const Messages::Item& item) {
    ItemData data(item);
    return data.Icon;
}

} // namespace

void IconMoveEffectGroup::OnAwake() {
    Base::OnAwake();
    SetChildrenActive(true);
    PlaceCorners();
}

void IconMoveEffectGroup::OnStart() {
    Base::OnStart();
    // A craft that yields several items sends one icon for each entry of the list.
    CraftSystem::Instance()->CraftSucceed.Add(this, [this](const std::string&, const Messages::Crafted& crafted) {
        for (const Messages::Item& item : crafted.Items)
            Register(EffectType::Loot, IconOf(item), Vector3(0), _lootingEndPos);
    });
    GatheringSystem::Instance()->ItemCollected.Add(
        this, [this](const Messages::Item& item) { ShowGatheringItemEffect(IconOf(item)); });
}

void IconMoveEffectGroup::OnScreenResized() {
    Base::OnScreenResized();
    PlaceCorners();
}

void IconMoveEffectGroup::PlaceCorners() {
    const Vector2 size(static_cast<float>(UIManager::ScreenWidth()), static_cast<float>(UIManager::ScreenHeight()));
    // A size of zero cannot be normalized, so the positions keep their earlier values until a real
    // size comes.
    if (size.x <= 0 || size.y <= 0) return;
    // Both points lie on the diagonal from the centre to the bottom-left corner. For 1600 by 1200,
    // d is (0.8, 0.6): loot ends at (-120, -90), and materials start at (-800 + 80, -600 + 60) =
    // (-720, -540).
    const Vector2 d = glm::normalize(size);
    _lootingEndPos = Vector3(-d * LootDistance, 0);
    _putinStartPos = Vector3(-size / 2.0f + d * PutInInset, 0);
}

void IconMoveEffectGroup::Register(EffectType type, ItemIcon icon, Vector3 start, Vector3 end) {
    if (_iconMoveEffectWidget) _iconMoveEffectWidget->Register(type, std::move(icon), start, end);
}

void IconMoveEffectGroup::ShowGatheringItemEffect(ItemIcon icon) {
    Register(EffectType::Loot, std::move(icon), Vector3(0), _lootingEndPos);
}

// Empty selections are skipped, and each remaining entry sends one icon. The target is in the same
// centre-based units as the start.
void IconMoveEffectGroup::RegisterSlotContainer(const SlotContainer& container, Vector3 target) {
    for (int i = 0; i < container.SlotCount(); ++i) {
        for (const auto& item : container.GetSlotInfo(i)->SelectedItems())
            if (item) Register(EffectType::PutIn, item->Icon, _putinStartPos, target);
    }
}

void IconMoveEffectGroup::RegisterSlotContainer(const CraftSlotContainer::MaterialItems& materials, Vector3 target) {
    for (const auto& [slotId, items] : materials) {
        for (const auto& item : items)
            if (item) Register(EffectType::PutIn, item->Icon, _putinStartPos, target);
    }
}

} // namespace Tarvish

/*
 * Keeps a place's chosen items and SafestItem in step: additions go through AddSelectedItem and
 * resets through ClearSelection. SetSelectedItems raises ItemListUpdated, while AddSelectedItem
 * and CheckSelectedItems leave the announcement to their caller. ItemSlotInfo answers the
 * questions about rules from the ItemSlot it points to.
 */
#include "logic/items/SlotInfo.h"

#include "logic/items/ItemData.h"
#include "logic/items/ItemSlot.h"
#include "logic/items/SlotContainer.h"

#include <algorithm>

namespace Tarvish {

const SlotInfo::ItemList SlotInfo::Empty;

int SlotInfo::TotalCount() const {
    return Count() * Parent->Quantity();
}

// Fullness is tested first and counts items assigned earlier, so a total of 0 is full even with
// nothing chosen. Below the total only the new choice counts: a site that holds some items already
// still reports NoSelected.
SlotInfo::SlotState SlotInfo::State() const {
    if (CurrentCount() >= TotalCount()) return SlotState::FullSelected;
    return _selectedItems.empty() ? SlotState::NoSelected : SlotState::SomeSelected;
}

bool SlotInfo::IsSelected(const ItemData& item) const {
    return std::ranges::any_of(_selectedItems, [&](const auto& chosen) { return chosen->Id == item.Id; });
}

std::shared_ptr<ItemData> SlotInfo::FirstItem() const {
    if (const ItemList& held = PreviouslyAssignedItems(); !held.empty()) return held.front();
    return _selectedItems.empty() ? nullptr : _selectedItems.front();
}

void SlotInfo::AddSelectedItem(std::shared_ptr<ItemData> item) {
    if (!item) return;
    // This must precede the move below, which empties `item`.
    if (!SafestItem || item->SafeLevel > SafestItem->SafeLevel) SafestItem = item;
    _selectedItems.push_back(std::move(item));
}

// `items` must not be this place's own list, since ClearSelection empties that before the loop
// reads it.
void SlotInfo::SetSelectedItems(const ItemList& items) {
    ClearSelection();
    for (const auto& item : items) {
        AddSelectedItem(item);
        if (static_cast<int>(_selectedItems.size()) >= TotalCount()) break;
    }
    ItemListUpdated.Raise();
}

void SlotInfo::CheckSelectedItems() {
    if (CurrentCount() < TotalCount()) return;
    // Clamped because a negative total would turn into a huge size in the cast below.
    const int keep = std::max(0, TotalCount());
    if (static_cast<int>(_selectedItems.size()) <= keep) return;
    // Shrinking cuts from the end, so the items added last go first.
    _selectedItems.resize(static_cast<std::size_t>(keep));
    // The guarded item may have been among those dropped.
    ItemList kept = std::move(_selectedItems);
    ClearSelection();
    for (auto& item : kept) AddSelectedItem(std::move(item));
}

void SlotInfo::SetSlotInfo(int index, std::string name) {
    Index = index;
    Name = std::move(name);
}

void SlotInfo::ClearSelection() {
    _selectedItems.clear();
    SafestItem.reset();
}

// Only the address of `slot` is kept, so it must outlive this place.
ItemSlotInfo::ItemSlotInfo(SlotContainer& parent, const ItemSlot& slot, int index) : SlotInfo(parent), _slot(&slot) {
    SetSlotInfo(index, slot.Name);
}

std::string ItemSlotInfo::Id() const {
    return _slot->Id;
}

const OrTagFilter& ItemSlotInfo::RequiredTags() const {
    return _slot->AllowedTags;
}

const OrTagFilter& ItemSlotInfo::RequiredMaterials() const {
    return _slot->AllowedMaterials;
}

const std::vector<Yaml::SlotSourceInfo>* ItemSlotInfo::SlotSourceInfo() const {
    return &_slot->SlotSourceInfos;
}

int ItemSlotInfo::Count() const {
    return _slot->Count;
}

int ItemSlotInfo::RequiredLevel() const {
    return _slot->RequiredLevel;
}

bool ItemSlotInfo::IsSuitableItem(const ItemData& item, bool ignoreSubReason) const {
    return _slot->IsSuitableItem(item, ignoreSubReason);
}

} // namespace Tarvish

/*
 * Scales a slot's required count by the site's size and records what the site already holds,
 * announcing each change.
 */
#include "logic/building/BuildSlotInfo.h"

#include "logic/building/Blueprint.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"

namespace Tarvish {

BuildSlotInfo::BuildSlotInfo(SlotContainer& parent, const Building::BlueprintSlot& slot, int index, int countModifier)
    : ItemSlotInfo(parent, slot, index), _maxCountModifier(countModifier) {}

// A slot count of 3 with a modifier of 8 requires 24.
int BuildSlotInfo::Count() const {
    return Slot().Count * _maxCountModifier;
}

// Replaces the earlier list with new items built from the records; the separate number-only count
// is untouched.
void BuildSlotInfo::SetPrevMaterials(const std::vector<Messages::Item>* items) {
    _previouslyAssignedItems.clear();
    if (items) {
        for (const Messages::Item& record : *items)
            _previouslyAssignedItems.push_back(std::make_shared<ItemData>(record));
    }
    OnUpdateItemList();
}

void BuildSlotInfo::SetPrevAssignedItemsDummyCount(int count) {
    _previouslyAssignedDummyCount = count;
    OnUpdateItemList();
}

} // namespace Tarvish

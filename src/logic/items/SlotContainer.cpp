#include "logic/items/SlotContainer.h"

#include "logic/items/ItemData.h"
#include "logic/items/ItemSlot.h"
#include "logic/items/ItemUtil.h"

#include <utility>

namespace Tarvish {

SlotContainer::SlotInfo::SlotState SlotContainer::SlotInfo::StateOf(int current, int total) {
    if (current >= total) return SlotState::FullSelected;
    return current > 0 ? SlotState::SomeSelected : SlotState::NoSelected;
}

std::optional<SlotContainer::SlotInfo> SlotContainer::CurrentSlot() const {
    if (_current < 0 || _current >= SlotCount()) return std::nullopt;
    return GetSlotInfo(_current);
}

SlotContainer::SlotInfo SlotContainer::MakeSlotInfo(int index, const ItemSlot& slot, bool isTool, int current,
                                                    int total, std::shared_ptr<const ItemData> first) {
    return {.Index = index,
            .Name = isTool ? ItemUtil::LocalizedTagRequiredMsg(&slot.AllowedTags, false) : slot.Name,
            .CurrentCount = current,
            .TotalCount = total,
            .State = SlotInfo::StateOf(current, total),
            .IsTool = isTool,
            .FirstItem = std::move(first)};
}

void SlotContainer::SetCurrentSlotIndex(int index) {
    if (index < 0 || index >= SlotCount() || index == _current) return;
    const int previous = std::exchange(_current, index);
    SlotChanged.Raise(previous);
}

} // namespace Tarvish

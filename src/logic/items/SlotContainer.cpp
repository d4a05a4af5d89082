#include "logic/items/SlotContainer.h"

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

void SlotContainer::SetCurrentSlotIndex(int index) {
    if (index < 0 || index >= SlotCount() || index == _current) return;
    const int previous = std::exchange(_current, index);
    SlotChanged.Raise(previous);
}

} // namespace Tarvish

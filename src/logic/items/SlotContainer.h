// The places that a craft or a building site asks to be filled, as their screens show them: each place's name, what
// it holds of what it needs, and which place is being filled now. CraftSlotContainer and BuildSlotContainer keep
// the items; this is what they share.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class ItemData;

class SlotContainer : public Owner {
public:
    struct SlotInfo {
        enum class SlotState { NoSelected, SomeSelected, FullSelected };

        int Index = 0;
        std::string Name;
        int CurrentCount = 0;
        int TotalCount = 0;
        SlotState State = SlotState::NoSelected;
        bool IsTool = false;
        /// The first item put in, to show; null while there is none.
        std::shared_ptr<const ItemData> FirstItem;

        bool IsFull() const { return State == SlotState::FullSelected; }
        static SlotState StateOf(int current, int total);
    };

    /// With the index of the place that was current before.
    Event<int> SlotChanged;
    Event<> SelectionUpdated;

    virtual ~SlotContainer() = default;
    virtual int SlotCount() const = 0;
    virtual SlotInfo GetSlotInfo(int index) const = 0;

    int CurrentSlotIndex() const { return _current; }
    std::optional<SlotInfo> CurrentSlot() const;
    /// Makes another place the one being filled; an index out of range, or the current one, changes nothing.
    void SetCurrentSlotIndex(int index);

protected:
    int _current = 0;
};

} // namespace Tarvish

// A material place of a building site: its blueprint slot, scaled by the site's size where the blueprint grows with
// it, and counting what the site holds already, by item or only by number.
#pragma once

#include "logic/items/SlotInfo.h"

namespace Tarvish {

namespace Building {
class BlueprintSlot;
}
namespace Messages {
struct Item;
}

class BuildSlotInfo : public ItemSlotInfo {
public:
    BuildSlotInfo(SlotContainer& parent, const Building::BlueprintSlot& slot, int index, int countModifier);

    int Count() const override;
    const ItemList& PreviouslyAssignedItems() const override { return _previouslyAssignedItems; }
    int PreviouslyAssignedItemsCount() const override {
        return _previouslyAssignedDummyCount + static_cast<int>(_previouslyAssignedItems.size());
    }

    /// What the site holds of this slot; null for nothing. Announces the list.
    void SetPrevMaterials(const std::vector<Messages::Item>* items);
    void SetPrevAssignedItemsDummyCount(int count);

private:
    ItemList _previouslyAssignedItems;
    int _previouslyAssignedDummyCount = 0;
    int _maxCountModifier = 1;
};

} // namespace Tarvish

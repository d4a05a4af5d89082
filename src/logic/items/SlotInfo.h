// One material place of a craft or a building site: the items the player chose for it, the most guarded of them,
// and how far it is filled. Its container (SlotContainer) listens to every change of its choice.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/reflect/Enum.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemSlot;
class OrTagFilter;
class SlotContainer;
namespace Yaml {
struct SlotSourceInfo;
}

class SlotInfo : public Owner {
public:
    NESTED_ENUM(SlotState, NoSelected, SomeSelected, FullSelected);
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    /// The choice was replaced or refreshed.
    Event<> ItemListUpdated;
    static const ItemList Empty;

    SlotContainer* Parent = nullptr;
    int Index = 0;
    /// The chosen item with the highest safe level, the first of equals; null while nothing is chosen.
    std::shared_ptr<ItemData> SafestItem;
    std::string Name;

    explicit SlotInfo(SlotContainer& parent) : Parent(&parent) {}
    SlotInfo(const SlotInfo&) = delete;
    SlotInfo& operator=(const SlotInfo&) = delete;
    virtual ~SlotInfo() = default;

    /// The key under which its items are sent.
    virtual std::string Id() const = 0;
    virtual const OrTagFilter& RequiredTags() const = 0;
    virtual const OrTagFilter& RequiredMaterials() const = 0;
    /// Where its materials are found; null when the table names nothing.
    virtual const std::vector<Yaml::SlotSourceInfo>* SlotSourceInfo() const = 0;
    /// Items wanted for one unit.
    virtual int Count() const = 0;
    virtual int TotalCount() const;
    virtual int RequiredLevel() const = 0;
    virtual int CurrentCount() const {
        return PreviouslyAssignedItemsCount() + static_cast<int>(_selectedItems.size());
    }
    const ItemList& SelectedItems() const { return _selectedItems; }
    /// What a building site holds already.
    virtual const ItemList& PreviouslyAssignedItems() const { return Empty; }
    virtual int PreviouslyAssignedItemsCount() const { return static_cast<int>(Empty.size()); }
    virtual bool IsSuitableItem(const ItemData& item, bool ignoreSubReason) const = 0;
    virtual bool IsTool() const { return false; }

    SlotState State() const;
    bool IsFull() const { return State() == SlotState::FullSelected; }
    bool IsSelected(const ItemData& item) const;
    /// The first item it holds, what the site had first; null while it holds none.
    std::shared_ptr<ItemData> FirstItem() const;

    /// Adds to the choice without announcing it.
    void AddSelectedItem(std::shared_ptr<ItemData> item);
    /// Replaces the choice, up to what the place takes, and announces it.
    void SetSelectedItems(const ItemList& items);
    void OnUpdateItemList() { ItemListUpdated.Raise(); }
    /// Drops what lies beyond the total, after the quantity fell.
    void CheckSelectedItems();

protected:
    void SetSlotInfo(int index, std::string name);
    void ClearSelection();

    ItemList _selectedItems;
};

/// A place that reads its rules from a recipe's or a blueprint's slot.
class ItemSlotInfo : public SlotInfo {
public:
    ItemSlotInfo(SlotContainer& parent, const ItemSlot& slot, int index);

    const ItemSlot& Slot() const { return *_slot; }
    std::string Id() const override;
    const OrTagFilter& RequiredTags() const override;
    const OrTagFilter& RequiredMaterials() const override;
    const std::vector<Yaml::SlotSourceInfo>* SlotSourceInfo() const override;
    int Count() const override;
    int RequiredLevel() const override;
    bool IsSuitableItem(const ItemData& item, bool ignoreSubReason) const override;

private:
    const ItemSlot* _slot;
};

} // namespace Tarvish

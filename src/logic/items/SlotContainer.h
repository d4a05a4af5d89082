// The material places of a craft, a building site or a tech support, with the tool place last: which one is being
// filled, how many units are made, and the questions that requests are built from. Quick fill gives every open place
// at once the most suitable items of the bag that no place holds yet. CraftSlotContainer and BuildSlotContainer say
// what their places are and which items they prefer.
#pragma once

#include "core/maths/BipartiteMatching.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Owner.h"
#include "logic/items/SlotInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tarvish {

class RecipeToolInfo;
class TagData;

class SlotContainer : public Owner {
public:
    using ItemList = SlotInfo::ItemList;
    using MaterialIds = OrderedMap<std::string, std::vector<std::string>>;
    using MaterialItems = OrderedMap<std::string, ItemList>;

    /// With the index of the place that was current before, -1 when there was none.
    Event<int> SlotChanged;
    /// The materials put into a structure changed from outside.
    Event<> SlotMaterialUpdated;
    /// Once, when the container is first set up.
    Event<> Initialized;
    /// After the quantity changed and every place dropped what lies beyond its new total.
    Event<> QuantityChanged;

    /// Filled anew by every question that gathers the chosen ids.
    std::unordered_set<std::string> ItemIDsHashSet;
    SlotInfo* CurrentSlot = nullptr;

    SlotContainer();
    virtual ~SlotContainer();

    /// The material places, and the tool when one is required.
    virtual int SlotCount() const;
    /// Where the places take their items from; null when there is nowhere.
    virtual const ItemList* Items() const = 0;
    virtual int Quantity() const { return 1; }
    /// A material place, or the tool at the index after them; null out of range.
    virtual SlotInfo* GetSlotInfo(int index) const;
    /// Some place's choice changed.
    virtual void SlotItemSelectionUpdated() = 0;
    virtual SlotInfo* GetSlotInfoExceptTool(int index) const = 0;
    virtual int GetSlotCountExceptTool() const = 0;
    /// Negative when the first is the better item to spend.
    virtual int ItemPriorityComparison(const ItemData& a, const ItemData& b) const = 0;
    virtual void SetQuantity(int value) {}
    virtual int CalcMaxQuantity() const = 0;

    RecipeToolInfo& Tool() const;
    bool ToolRequired() const;
    int CurrentSlotIndex() const;
    void SetCurrentSlotIndex(int index);

    /// The ids chosen in every place but `except`; the set is the container's own.
    const std::unordered_set<std::string>& GatherOtherSlotsSelectedItemIds(const SlotInfo* except);
    /// The chosen item guarded most, the materials before the tool; null when nothing is chosen.
    std::shared_ptr<ItemData> GetSafestItem() const;
    /// The average level of the materials of unit `index`; 0 without any.
    float GetAverageMaterialsLevel(int index) const;
    std::optional<MaterialIds> CreateFirstMaterialsDictionary(bool canFinished) const;
    /// Each material place's items for unit `index`; none past the quantity, or with `canFinished` when some place
    /// lacks that unit.
    std::optional<MaterialIds> CreateMaterialsDictionary(int index, bool canFinished) const;
    std::optional<MaterialItems> CreateMaterialItemsDictionary(int index, bool canFinished) const;
    std::vector<TagData> CreateMaterialsTags() const;
    std::string GetToolItemId() const;
    void OnSlotMaterialUpdate() { SlotMaterialUpdated.Raise(); }
    void QuickFill();
    /// Every place's choice, the tool's included; none before the container is set up.
    std::optional<std::vector<ItemList>> GetSelectedMaterials() const;

    /// The bag's items that suit the place, in the order quick fill prefers them.
    ItemList Candidates(int index) const;
    /// Whether a place other than `index` holds it.
    bool IsSelectedElsewhere(const ItemData& item, int index) const;

protected:
    virtual void OnClearSlot() = 0;
    /// Keeps a place; one of another kind is dropped.
    virtual void OnAddSlot(std::unique_ptr<SlotInfo> slot) = 0;

    void OnInit();
    void ClearSlots();
    void AddSlot(std::unique_ptr<SlotInfo> slot);
    /// Sets `canQuickFill` when the place is open and the bag holds a suitable item outside ItemIDsHashSet.
    void GetSlotCanQuickFillFlag(const SlotInfo& slot, bool& canQuickFill) const;
    void OnQuantityChanged();

    bool IsInit = false;

private:
    void SortByPriority(ItemList& items) const;

    mutable std::unique_ptr<RecipeToolInfo> _tool;
    BipartiteMatching _bipartiteMatching;
    ItemList _priorityItemList;
};

/// A container whose material places are all of one kind.
template <class T>
class SlotContainerOf : public SlotContainer {
public:
    std::vector<std::unique_ptr<T>> Slots;

    T* GetSlotInfoExceptTool(int index) const override {
        return index >= 0 && index < GetSlotCountExceptTool() ? Slots[static_cast<std::size_t>(index)].get() : nullptr;
    }
    int GetSlotCountExceptTool() const override { return static_cast<int>(Slots.size()); }

protected:
    void OnClearSlot() override { Slots.clear(); }
    void OnAddSlot(std::unique_ptr<SlotInfo> slot) override {
        if (dynamic_cast<T*>(slot.get())) Slots.emplace_back(static_cast<T*>(slot.release()));
    }
};

} // namespace Tarvish

/*
 * Addresses the material places by index and puts the tool, when its tags ask for one, at the
 * index right after them. A changed choice reaches SlotItemSelectionUpdated through
 * ItemListUpdated, which AddSlot and OnInit subscribe to; QuickFill and OnQuantityChanged alter
 * choices silently and call it themselves once. Questions about one unit cut a place's flat list
 * of chosen items into runs of Count() items, run 0 being the first unit. ItemIDsHashSet is shared
 * scratch: GatherOtherSlotsSelectedItemIds fills it and GetSlotCanQuickFillFlag reads it, so the
 * gathering has to come first.
 */
#include "logic/items/SlotContainer.h"

#include "logic/items/ItemData.h"
#include "logic/items/RecipeToolInfo.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// A later place wins only with a strictly higher safe level.
void KeepSafest(std::shared_ptr<ItemData>& safest, const std::shared_ptr<ItemData>& item) {
    if (item && (!safest || item->SafeLevel > safest->SafeLevel)) safest = item;
}

} // namespace

// Defined here because the header only forward-declares RecipeToolInfo, and the unique_ptr needs
// the complete type to destroy it.
SlotContainer::SlotContainer() = default;
SlotContainer::~SlotContainer() = default;

// Built on first use, even by a const question, hence the mutable pointer and the const_cast: the
// tool keeps a non-const pointer to its parent. ClearSlots leaves the tool in place, so its
// subscription from OnInit survives a change of recipe.
RecipeToolInfo& SlotContainer::Tool() const {
    if (!_tool) _tool = std::make_unique<RecipeToolInfo>(const_cast<SlotContainer&>(*this));
    return *_tool;
}

bool SlotContainer::ToolRequired() const {
    return Tool().ToolRequired();
}

int SlotContainer::SlotCount() const {
    return GetSlotCountExceptTool() + (ToolRequired() ? 1 : 0);
}

SlotInfo* SlotContainer::GetSlotInfo(int index) const {
    const int materials = GetSlotCountExceptTool();
    if (index >= 0 && index < materials) return GetSlotInfoExceptTool(index);
    if (index == materials && ToolRequired()) return &Tool();
    return nullptr;
}

int SlotContainer::CurrentSlotIndex() const {
    return CurrentSlot ? CurrentSlot->Index : -1;
}

// An index that names no place, such as -1, leaves no current place. The event is raised even when
// the index stays the same.
void SlotContainer::SetCurrentSlotIndex(int index) {
    const int previous = CurrentSlotIndex();
    CurrentSlot = GetSlotInfo(index);
    SlotChanged.Raise(previous);
}

// The result refers to ItemIDsHashSet, so the next gathering overwrites it; copy it to keep it
// longer. Passing null leaves no place out.
const std::unordered_set<std::string>& SlotContainer::GatherOtherSlotsSelectedItemIds(const SlotInfo* except) {
    ItemIDsHashSet.clear();
    for (int index = 0; index < SlotCount(); ++index) {
        const SlotInfo* slot = GetSlotInfo(index);
        if (!slot || slot == except) continue;
        for (const auto& item : slot->SelectedItems()) ItemIDsHashSet.insert(item->Id);
    }
    return ItemIDsHashSet;
}

std::shared_ptr<ItemData> SlotContainer::GetSafestItem() const {
    std::shared_ptr<ItemData> safest;
    for (int index = 0; index < GetSlotCountExceptTool(); ++index)
        KeepSafest(safest, GetSlotInfoExceptTool(index)->SafestItem);
    if (ToolRequired()) KeepSafest(safest, Tool().SafestItem);
    return safest;
}

// Averages over items, not over places. For index 1, a place with Count() 2 and chosen levels 10,
// 20, 30 covers positions 2 to 3 but has only the 30; a place with Count() 1 and levels 5, 10 adds
// the 10, giving 40 / 2 = 20.
float SlotContainer::GetAverageMaterialsLevel(int index) const {
    int sum = 0;
    int count = 0;
    for (int slotIndex = 0; slotIndex < GetSlotCountExceptTool(); ++slotIndex) {
        const SlotInfo& slot = *GetSlotInfoExceptTool(slotIndex);
        const ItemList& items = slot.SelectedItems();
        const int end = std::min(static_cast<int>(items.size()), (index + 1) * slot.Count());
        for (int position = index * slot.Count(); position < end; ++position, ++count)
            sum += items[static_cast<std::size_t>(position)]->Level;
    }
    return count == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(count);
}

// With Count() 3, unit 1 owns positions 3 to 5, so `canFinished` demands six chosen items. If
// there are only five, the answer is then none; without `canFinished` the group simply holds the
// two that exist, and a place with nothing for the unit still gets an empty group under its id.
std::optional<SlotContainer::MaterialItems> SlotContainer::CreateMaterialItemsDictionary(int index,
                                                                                         bool canFinished) const {
    if (index >= Quantity()) return std::nullopt;
    MaterialItems materials;
    for (int slotIndex = 0; slotIndex < GetSlotCountExceptTool(); ++slotIndex) {
        const SlotInfo& slot = *GetSlotInfoExceptTool(slotIndex);
        const ItemList& items = slot.SelectedItems();
        const int begin = index * slot.Count();
        const int end = begin + slot.Count();
        if (canFinished && static_cast<int>(items.size()) < end) return std::nullopt;
        ItemList& group = materials[slot.Id()];
        for (int position = begin; position < end && position < static_cast<int>(items.size()); ++position)
            group.push_back(items[static_cast<std::size_t>(position)]);
    }
    return materials;
}

std::optional<SlotContainer::MaterialIds> SlotContainer::CreateMaterialsDictionary(int index, bool canFinished) const {
    const auto items = CreateMaterialItemsDictionary(index, canFinished);
    if (!items) return std::nullopt;
    MaterialIds materials;
    for (const auto& [slotId, group] : *items) {
        auto& ids = materials[slotId];
        for (const auto& item : group) ids.push_back(item->Id);
    }
    return materials;
}

std::optional<SlotContainer::MaterialIds> SlotContainer::CreateFirstMaterialsDictionary(bool canFinished) const {
    return CreateMaterialsDictionary(0, canFinished);
}

// Tags are appended item by item without merging, so a tag carried by two chosen items appears
// twice.
std::vector<TagData> SlotContainer::CreateMaterialsTags() const {
    std::vector<TagData> tags;
    for (int index = 0; index < GetSlotCountExceptTool(); ++index) {
        for (const auto& item : GetSlotInfoExceptTool(index)->SelectedItems())
            tags.insert(tags.end(), item->Tags().begin(), item->Tags().end());
    }
    return tags;
}

// An empty string covers both cases: no tool is required, or none has been chosen yet.
std::string SlotContainer::GetToolItemId() const {
    if (!ToolRequired()) return {};
    const auto tool = Tool().GetSelectedItem();
    return tool ? tool->Id : std::string();
}

std::optional<std::vector<SlotContainer::ItemList>> SlotContainer::GetSelectedMaterials() const {
    if (!IsInit) return std::nullopt;
    std::vector<ItemList> materials;
    for (int index = 0; index < SlotCount(); ++index) materials.push_back(GetSlotInfo(index)->SelectedItems());
    return materials;
}

// The flag is set before Initialized is raised, so a handler that leads back here returns at once,
// and the tool is subscribed to only one time.
void SlotContainer::OnInit() {
    if (IsInit) return;
    IsInit = true;
    Tool().ItemListUpdated.Add(this, &SlotContainer::SlotItemSelectionUpdated);
    Initialized.Raise();
}

// The order matters: the handlers are removed while the places still exist, and CurrentSlot is
// dropped before OnClearSlot can destroy the place it points to.
void SlotContainer::ClearSlots() {
    for (int index = 0; index < GetSlotCountExceptTool(); ++index)
        GetSlotInfoExceptTool(index)->ItemListUpdated.Remove(this, &SlotContainer::SlotItemSelectionUpdated);
    CurrentSlot = nullptr;
    OnClearSlot();
}

// Subscribing has to precede the move, which leaves `slot` null.
void SlotContainer::AddSlot(std::unique_ptr<SlotInfo> slot) {
    slot->ItemListUpdated.Add(this, &SlotContainer::SlotItemSelectionUpdated);
    OnAddSlot(std::move(slot));
}

// `canQuickFill` is both input and output: once true it stays true, so one flag can be passed
// through several places to learn whether any can be filled.
void SlotContainer::GetSlotCanQuickFillFlag(const SlotInfo& slot, bool& canQuickFill) const {
    if (canQuickFill || slot.IsFull() || !Items()) return;
    canQuickFill = std::ranges::any_of(*Items(), [&](const auto& item) {
        return item && !ItemIDsHashSet.contains(item->Id) && slot.IsSuitableItem(*item, false);
    });
}

// CheckSelectedItems trims without raising an event, so the single call after the loop reports the
// change for all places together. QuantityChanged comes last, when the choices already fit the new
// total.
void SlotContainer::OnQuantityChanged() {
    for (int index = 0; index < SlotCount(); ++index) GetSlotInfo(index)->CheckSelectedItems();
    SlotItemSelectionUpdated();
    QuantityChanged.Raise();
}

// The stable sort keeps bag order among items of equal priority. Entries are dereferenced, so
// nulls must be filtered out beforehand.
void SlotContainer::SortByPriority(ItemList& items) const {
    std::ranges::stable_sort(items,
                             [this](const auto& a, const auto& b) { return ItemPriorityComparison(*a, *b) < 0; });
}

// Open places compete in one matching instead of being served in turn. If x suits places A and B
// but y suits only A, serving A first could spend x there and leave B empty; matched together, A
// can take y and B can take x.
void SlotContainer::QuickFill() {
    _priorityItemList.clear();
    if (const ItemList* items = Items()) {
        for (const auto& item : *items) {
            if (item) _priorityItemList.push_back(item);
        }
    }
    const auto& taken = GatherOtherSlotsSelectedItemIds(nullptr);
    // Items already chosen anywhere, the tool included, are removed by id so that none ends up in
    // two places.
    std::erase_if(_priorityItemList, [&](const auto& item) { return taken.contains(item->Id); });
    SortByPriority(_priorityItemList);

    // One key for every missing unit of every place, in place order with the tool last; each links to every
    // candidate the place takes, best first.
    _bipartiteMatching.Reset();
    struct Keys {
        SlotInfo* Slot;
        int First;
        int Missing;
    };
    std::vector<Keys> keys;
    int next = 0;
    for (int index = 0; index < SlotCount(); ++index) {
        SlotInfo* slot = GetSlotInfo(index);
        const int missing = slot->TotalCount() - slot->CurrentCount();
        if (missing <= 0) continue;
        // Keys are numbered consecutively: places missing 2 and 3 units get keys 0 to 1 and 2 to
        // 4, with First 0 and 2.
        keys.push_back({slot, next, missing});
        for (int candidate = 0; candidate < static_cast<int>(_priorityItemList.size()); ++candidate) {
            if (!slot->IsSuitableItem(*_priorityItemList[static_cast<std::size_t>(candidate)], false)) continue;
            for (int key = next; key < next + missing; ++key) _bipartiteMatching.SetLink(key, candidate);
        }
        next += missing;
    }
    _bipartiteMatching.Match();
    // Each place appends what it won, best first.
    std::vector<int> won;
    for (const Keys& place : keys) {
        won.clear();
        for (int key = place.First; key < place.First + place.Missing; ++key) {
            if (const int candidate = _bipartiteMatching.GetLink(key); candidate >= 0) won.push_back(candidate);
        }
        // Candidate numbers are positions in the sorted priority list, so ascending order means
        // best first.
        std::ranges::sort(won);
        for (const int candidate : won)
            place.Slot->AddSelectedItem(_priorityItemList[static_cast<std::size_t>(candidate)]);
    }
    // AddSelectedItem announces nothing, so this one call stands for all the additions; it runs
    // even when nothing was won.
    SlotItemSelectionUpdated();
}

// Unlike QuickFill, this keeps items that are already chosen; IsSelectedElsewhere lets a caller
// tell them apart.
SlotContainer::ItemList SlotContainer::Candidates(int index) const {
    const SlotInfo* slot = GetSlotInfo(index);
    ItemList candidates;
    if (!slot || !Items()) return candidates;
    for (const auto& item : *Items()) {
        if (item && slot->IsSuitableItem(*item, false)) candidates.push_back(item);
    }
    SortByPriority(candidates);
    return candidates;
}

bool SlotContainer::IsSelectedElsewhere(const ItemData& item, int index) const {
    for (int other = 0; other < SlotCount(); ++other) {
        if (other != index && GetSlotInfo(other)->IsSelected(item)) return true;
    }
    return false;
}

} // namespace Tarvish

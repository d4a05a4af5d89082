#include "logic/crafting/CraftSlotContainer.h"

#include "logic/items/SlotFilling.h"

#include "actors/structures/Artifact.h"
#include "core/maths/BipartiteMatching.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/crafting/Crafting.h"

#include <algorithm>
#include <set>

namespace Tarvish {

void CraftSlotContainer::Set(Crafting::Recipe* recipe, Artifact* workbench, const ItemList* items) {
    Recipe = recipe;
    Workbench = workbench;
    _items = items;
    _quantity = 1;
    _places.clear();
    _toolSlot.reset();
    if (recipe) {
        for (const Crafting::RecipeSlot& slot : recipe->Slots) _places.push_back({.Slot = &slot});
        if (recipe->HasRequiredTool()) {
            _toolSlot = std::make_unique<ItemSlot>();
            _toolSlot->Id = "tool";
            _toolSlot->Count = 1;
            _toolSlot->AllowedTags = recipe->AllowedTool;
            _places.push_back({.Slot = _toolSlot.get(), .IsTool = true});
        }
    }
    _current = 0;
    State = GetReadyState();
}

bool CraftSlotContainer::ToolRequired() const {
    return _toolSlot != nullptr;
}

SlotContainer::SlotInfo CraftSlotContainer::GetSlotInfo(int index) const {
    const Place& place = _places.at(index);
    const int current = static_cast<int>(place.Selected.size());
    const int total = TotalCount(place);
    return {.Index = index,
            .Name =
                place.IsTool ? ItemUtil::LocalizedTagRequiredMsg(&place.Slot->AllowedTags, false) : place.Slot->Name,
            .CurrentCount = current,
            .TotalCount = total,
            .State = SlotInfo::StateOf(current, total),
            .IsTool = place.IsTool,
            .FirstItem = place.Selected.empty() ? nullptr : place.Selected.front()};
}

int CraftSlotContainer::NextOpenIndex() const {
    for (int step = 0; step < SlotCount(); ++step) {
        const int index = (_current + step) % SlotCount();
        if (!IsFull(_places[index])) return index;
    }
    return -1;
}

bool CraftSlotContainer::IsSelectedElsewhere(const ItemData& item, int index) const {
    return SlotFilling::IsHeldElsewhere(item, FillingPlaces(), index);
}

int CraftSlotContainer::ItemPriorityComparison(const ItemData& a, const ItemData& b) const {
    if (a.SafeLevel != b.SafeLevel) return a.SafeLevel < b.SafeLevel ? -1 : 1;
    if (const auto* craft = dynamic_cast<const Crafting::RecipeCraft*>(Recipe)) {
        const bool aIsProduct = a.PrototypeId == craft->PrototypeId;
        const bool bIsProduct = b.PrototypeId == craft->PrototypeId;
        if (aIsProduct != bIsProduct) return aIsProduct ? 1 : -1;
    }
    if (a.ModifiableCount != b.ModifiableCount) return a.ModifiableCount > b.ModifiableCount ? -1 : 1;
    return a.Id.compare(b.Id);
}

CraftSlotContainer::ItemList CraftSlotContainer::Candidates(int index) const {
    if (!_items || index < 0 || index >= SlotCount()) return {};
    return SlotFilling::Candidates(*_items, *_places[index].Slot, [this](const ItemData& a, const ItemData& b) {
        return ItemPriorityComparison(a, b);
    });
}

bool CraftSlotContainer::ToggleItem(int index, const std::shared_ptr<ItemData>& item) {
    if (!item || index < 0 || index >= SlotCount()) return false;
    Place& place = _places[index];
    const auto found = std::ranges::find_if(place.Selected, [&](const auto& chosen) { return chosen->Id == item->Id; });
    if (found != place.Selected.end()) {
        place.Selected.erase(found);
    } else {
        if (IsFull(place) || IsSelectedElsewhere(*item, index) || item->Locked() ||
            !place.Slot->IsSuitableItem(*item, false))
            return false;
        place.Selected.push_back(item);
    }
    SelectionChanged();
    return true;
}

void CraftSlotContainer::ClearSelections() {
    for (Place& place : _places) place.Selected.clear();
    SelectionChanged();
}

void CraftSlotContainer::ClearSelectionOf(int index) {
    if (index < 0 || index >= SlotCount()) return;
    _places[index].Selected.clear();
    SelectionChanged();
}

std::vector<SlotFilling::Place> CraftSlotContainer::FillingPlaces() const {
    std::vector<SlotFilling::Place> places;
    for (const Place& place : _places)
        places.push_back({place.Slot, &place.Selected, TotalCount(place) - static_cast<int>(place.Selected.size())});
    return places;
}

void CraftSlotContainer::QuickFill() {
    if (!_items) return;
    const auto added = SlotFilling::Fill(*_items, FillingPlaces(), [this](const ItemData& a, const ItemData& b) {
        return ItemPriorityComparison(a, b);
    });
    for (std::size_t index = 0; index < added.size(); ++index)
        std::ranges::copy(added[index], std::back_inserter(_places[index].Selected));
    SelectionChanged();
}

void CraftSlotContainer::SelectionChanged() {
    State = GetReadyState();
    SelectionUpdated.Raise();
}

bool CraftSlotContainer::FitsUnselected(int index) const {
    return _items && SlotFilling::HasUnselectedFitting(*_items, *_places[index].Slot, FillingPlaces());
}

CraftSlotContainer::CraftState CraftSlotContainer::GetReadyState() const {
    bool allFull = true;
    bool canFill = false;
    for (int index = 0; index < SlotCount(); ++index) {
        if (IsFull(_places[index])) continue;
        allFull = false;
        canFill |= FitsUnselected(index);
    }
    if (allFull) return CraftState::ReadyToCraft;
    if (canFill) return CraftState::CanQuickFill;
    if (ToolRequired() && !IsFull(_places.back())) return CraftState::ToolNotReady;
    return CraftState::MaterialsNotReady;
}

void CraftSlotContainer::SetQuantity(int value) {
    value = std::max(1, value);
    if (value == _quantity) return;
    _quantity = value;
    for (Place& place : _places) {
        if (static_cast<int>(place.Selected.size()) > TotalCount(place)) place.Selected.resize(TotalCount(place));
    }
    State = GetReadyState();
    QuantityChanged.Raise();
}

int CraftSlotContainer::CalcMaxQuantity() const {
    if (!Recipe) return 0;
    std::vector<const ItemSlot*> slots;
    for (const auto& slot : Recipe->Slots) slots.push_back(&slot);
    if (!RecipeSystem::HasTool(Recipe->AllowedTool)) return 0;
    std::vector<int> counts;
    const auto holds = [&](int n) { return RecipeSystem::HasMaterials(slots, n, counts); };
    int good = 0;
    int bad = 0;
    for (int n = 1; n <= MaxQuantity + 1; n *= 2) {
        if (!holds(n)) {
            bad = n;
            break;
        }
        good = n;
    }
    if (bad == 0) return MaxQuantity;
    while (bad - good > 1) {
        const int middle = (good + bad) / 2;
        (holds(middle) ? good : bad) = middle;
    }
    return good;
}

std::optional<CraftSlotContainer::Materials>
CraftSlotContainer::CreateMaterialItemsDictionary(int unit, bool completeOnly) const {
    Materials materials;
    for (const Place& place : _places) {
        if (place.IsTool) continue;
        const int begin = unit * place.Count();
        const int end = begin + place.Count();
        if (completeOnly && static_cast<int>(place.Selected.size()) < end) return std::nullopt;
        ItemList& group = materials[place.Slot->Id];
        for (int index = begin; index < end && index < static_cast<int>(place.Selected.size()); ++index)
            group.push_back(place.Selected[index]);
    }
    return materials;
}

std::shared_ptr<ItemData> CraftSlotContainer::ToolItem() const {
    if (!ToolRequired() || _places.back().Selected.empty()) return nullptr;
    return _places.back().Selected.front();
}

std::optional<Messages::PropKey> CraftSlotContainer::GetWorkbench() const {
    if (!Workbench) return std::nullopt;
    return Workbench->GetPropKey();
}

std::shared_ptr<ItemData> CraftSlotContainer::GetSafestItem() const {
    std::shared_ptr<ItemData> safest;
    for (const Place& place : _places) {
        for (const auto& item : place.Selected) {
            if (item->SafeLevel != SafeLevel::None && (!safest || item->SafeLevel > safest->SafeLevel)) safest = item;
        }
    }
    return safest;
}

Messages::EstimateCraft CraftSlotContainer::MakeEstimation() const {
    Messages::EstimateCraft request{.RecipeId = Recipe ? Recipe->Id : std::string()};
    if (auto materials = CreateMaterialItemsDictionary(0, false)) {
        for (const auto& [slotId, items] : *materials) {
            auto& ids = request.Materials[slotId];
            for (const auto& item : items) ids.push_back(item->Id);
        }
    }
    const auto tool = ToolItem();
    request.ToolItemId = tool ? tool->Id : std::string();
    request.Workbench = GetWorkbench();
    return request;
}

void CraftSlotContainer::GetEstimation(
    Callback<void(const std::optional<Messages::CraftEstimationInfo>&)> callback) const {
    if (!callback) return;
    CraftSystem::CraftEstimation(MakeEstimation(), std::move(callback));
}

} // namespace Tarvish

/*
 * Holds the choices for one craft and works out whether it can start, how many units the bag
 * allows and what estimate to ask for. Set rebuilds the places from a recipe and puts the quantity
 * back to 1; after that State follows the selection through GetReadyState. TakeRecipeAgain also
 * goes through Set and then lays the earlier choices over the fresh places.
 */
#include "logic/crafting/CraftSlotContainer.h"

#include "actors/structures/Artifact.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/items/ItemData.h"
#include "logic/items/RecipeToolInfo.h"
#include "net/messages/crafting/Crafting.h"

namespace Tarvish {

void CraftSlotContainer::Set(Crafting::Recipe* recipe, Artifact* workbench, const ItemList* items,
                             std::optional<Crafting::TechSupportTarget> techSupportTarget) {
    Recipe = recipe;
    Workbench = workbench;
    _items = items;
    _quantity = 1;
    ClearSlots();
    // This points at a slot the container owns, so it must be let go together with the slots.
    _techSupportBaseSlot = nullptr;
    const int slots = recipe ? static_cast<int>(recipe->Slots.size()) : 0;
    for (int index = 0; index < slots; ++index) {
        const Crafting::RecipeSlot& slot = recipe->Slots[static_cast<std::size_t>(index)];
        if (slot.IsBase() && techSupportTarget) {
            auto base = std::make_unique<TechSupportBaseSlotInfo>(*this, slot, index, *techSupportTarget);
            // The plain pointer is taken before the move, which leaves base empty.
            _techSupportBaseSlot = base.get();
            AddSlot(std::move(base));
        } else {
            AddSlot(std::make_unique<CraftSlotInfo>(*this, slot, index));
        }
    }
    // The tool comes after the materials: with three recipe slots the places 0 to 2 are materials
    // and 3 is the tool.
    Tool().Refresh(slots, recipe && !techSupportTarget ? &recipe->AllowedTool : nullptr);
    SetCurrentSlotIndex(0);
    State = GetReadyState();
    OnInit();
}

void CraftSlotContainer::TakeRecipeAgain(Crafting::Recipe* recipe) {
    if (!Recipe) return;
    // Target, choices, quantity and current place are copied out first, because Set discards them.
    std::optional<Crafting::TechSupportTarget> target;
    if (_techSupportBaseSlot) target = _techSupportBaseSlot->Target();
    // By index, the tool's place last: the same recipe read again has the same places.
    std::vector<ItemList> chosen;
    for (int index = 0; index < SlotCount(); ++index) chosen.push_back(GetSlotInfo(index)->SelectedItems());
    const int quantity = _quantity;
    const int current = CurrentSlotIndex();
    Set(recipe, Workbench.Get(), _items, std::move(target));
    if (!recipe || SlotCount() != std::ssize(chosen)) return;
    _quantity = quantity;
    for (int index = 0; index < SlotCount(); ++index) {
        SlotInfo& slot = *GetSlotInfo(index);
        // This place was just made anew from the target, so its item is not added again.
        if (&slot == _techSupportBaseSlot) continue;
        for (const auto& item : chosen[static_cast<std::size_t>(index)]) slot.AddSelectedItem(item);
    }
    SetCurrentSlotIndex(current);
    State = GetReadyState();
}

int CraftSlotContainer::NextOpenIndex() const {
    const int count = SlotCount();
    // A negative current index would give a negative remainder, so it counts as 0. With four
    // places and 2 current, the order is 2, 3, 0, 1.
    const int current = std::max(0, CurrentSlotIndex());
    for (int step = 0; step < count; ++step) {
        const int index = (current + step) % count;
        if (!GetSlotInfo(index)->IsFull()) return index;
    }
    return -1;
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

CraftSlotContainer::CraftState CraftSlotContainer::GetReadyState() {
    GatherOtherSlotsSelectedItemIds(nullptr);
    bool allFull = true;
    bool canFill = false;
    for (int index = 0; index < SlotCount(); ++index) {
        const SlotInfo& slot = *GetSlotInfo(index);
        if (slot.IsFull()) continue;
        allFull = false;
        GetSlotCanQuickFillFlag(slot, canFill);
    }
    // The order of these tests decides what is reported: while an open place can still be filled
    // the answer is CanQuickFill, even if the tool is missing too.
    if (allFull) return CraftState::ReadyToCraft;
    if (canFill) return CraftState::CanQuickFill;
    if (ToolRequired() && !Tool().IsFull()) return CraftState::ToolNotReady;
    return CraftState::MaterialsNotReady;
}

void CraftSlotContainer::SetQuantity(int value) {
    value = std::max(1, value);
    if (value == _quantity) return;
    _quantity = value;
    OnQuantityChanged();
}

int CraftSlotContainer::CalcMaxQuantity() const {
    if (!Recipe) return 0;
    std::vector<const ItemSlot*> slots;
    for (const auto& slot : Recipe->Slots) slots.push_back(&slot);
    const OrTagFilter* tool = Recipe->HasRequiredTool() ? &Recipe->AllowedTool : nullptr;
    std::vector<int> counts;
    const auto holds = [&](int n) { return RecipeSystem::HasMaterials(slots, n, counts, tool); };
    int good = 0;
    int bad = 0;
    // Doubling finds a count that fails, then halving closes in on the limit. With materials for
    // 11 units, 8 holds and 16 fails, then 12 fails, 10 and 11 hold, and 11 is returned. This
    // relies on a count that holds also holding for fewer units. It also relies on MaxQuantity + 1
    // being a power of two: with a maximum of 20 the loop would stop after 16 and return 20
    // untested.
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

std::optional<Messages::PropKey> CraftSlotContainer::GetWorkbench() const {
    if (!Workbench) return std::nullopt;
    return Workbench->GetPropKey();
}

Messages::EstimateCraft CraftSlotContainer::MakeEstimation() const {
    Messages::EstimateCraft request{.RecipeId = Recipe ? Recipe->Id : std::string()};
    if (auto materials = CreateFirstMaterialsDictionary(false)) request.Materials = std::move(*materials);
    request.ToolItemId = GetToolItemId();
    request.Workbench = GetWorkbench();
    return request;
}

void CraftSlotContainer::GetEstimation(
    Callback<void(const std::optional<Messages::CraftEstimationInfo>&)> callback) const {
    // Without a callback nothing is sent, whereas CraftSystem::CraftEstimation would still send
    // the request.
    if (!callback) return;
    CraftSystem::CraftEstimation(MakeEstimation(), std::move(callback));
}

} // namespace Tarvish

// What the player has put into a craft so far: the items chosen for each material place of the recipe and for the
// tool place, how many units to make, and whether that is ready. Quick fill gives every open place the best fitting
// items that no other place holds.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "logic/items/ItemSlot.h"
#include "logic/items/SlotContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace SlotFilling {
struct Place;
}

class Artifact;
class ItemData;
namespace Crafting {
class Recipe;
}
namespace Messages {
struct CraftEstimationInfo;
struct EstimateCraft;
struct PropKey;
} // namespace Messages

class CraftSlotContainer : public SlotContainer {
public:
    enum class CraftState { CanQuickFill, ToolNotReady, MaterialsNotReady, ReadyToCraft };
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using Materials = OrderedMap<std::string, ItemList>;

    /// One place: a recipe slot, or the tool.
    struct Place {
        const ItemSlot* Slot = nullptr;
        bool IsTool = false;
        ItemList Selected;
        int Count() const { return IsTool ? 1 : Slot->Count; }
    };

    static constexpr int MaxQuantity = 15;

    Event<> QuantityChanged;

    Crafting::Recipe* Recipe = nullptr;
    Ref<Artifact> Workbench;
    CraftState State = CraftState::MaterialsNotReady;

    /// Prepares the places of a recipe, to be filled from `items` (the player's bag).
    void Set(Crafting::Recipe* recipe, Artifact* workbench, const ItemList* items);

    int SlotCount() const override { return static_cast<int>(_places.size()); }
    SlotInfo GetSlotInfo(int index) const override;
    int MaterialSlotCount() const { return SlotCount() - (ToolRequired() ? 1 : 0); }
    bool ToolRequired() const;
    Place& GetSlot(int index) { return _places.at(index); }
    const Place& GetSlot(int index) const { return _places.at(index); }
    int TotalCount(const Place& place) const { return place.IsTool ? 1 : place.Count() * _quantity; }
    bool IsFull(const Place& place) const { return static_cast<int>(place.Selected.size()) >= TotalCount(place); }
    /// The first place, from the current one on, that is not full; -1 when all are.
    int NextOpenIndex() const;

    /// The items of the bag that fit the place, chosen ones first, in the order quick fill prefers them.
    ItemList Candidates(int index) const;
    /// Whether some other place holds it.
    bool IsSelectedElsewhere(const ItemData& item, int index) const;
    /// Adds the item to the place, or takes it out when it is there. False when it cannot go in.
    bool ToggleItem(int index, const std::shared_ptr<ItemData>& item);
    void QuickFill();
    void ClearSelections();
    void ClearSelectionOf(int index);

    int Quantity() const { return _quantity; }
    void SetQuantity(int value);
    /// The most units, up to 15, whose materials the bag holds; 0 when not even one.
    int CalcMaxQuantity() const;

    /// Negative when `a` is the better pick: freer, not the very thing being made, more modifications, lower id.
    int ItemPriorityComparison(const ItemData& a, const ItemData& b) const;

    /// The items of unit `unit` of every material place; with `completeOnly`, none unless every place has that unit.
    std::optional<Materials> CreateMaterialItemsDictionary(int unit, bool completeOnly) const;
    std::shared_ptr<ItemData> ToolItem() const;
    std::optional<Messages::PropKey> GetWorkbench() const;
    /// The chosen item that is guarded most; null when none is locked or protected.
    std::shared_ptr<ItemData> GetSafestItem() const;

    bool ReadyToRequestEstimation() const { return Recipe && State == CraftState::ReadyToCraft; }
    Messages::EstimateCraft MakeEstimation() const;
    void GetEstimation(Callback<void(const std::optional<Messages::CraftEstimationInfo>&)> callback) const;

private:
    CraftState GetReadyState() const;
    void SelectionChanged();
    bool FitsUnselected(int index) const;
    std::vector<SlotFilling::Place> FillingPlaces() const;

    std::vector<Place> _places;
    std::unique_ptr<ItemSlot> _toolSlot;
    const ItemList* _items = nullptr;
    int _quantity = 1;
};

} // namespace Tarvish

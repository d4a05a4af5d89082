// What the player has put into a craft so far: the items chosen for each material place of the recipe and for the
// tool place, how many units to make, and whether that is ready. The crafting screen fills it and the craft system
// sends the craft from it.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "logic/crafting/CraftSlotInfo.h"
#include "logic/crafting/TechSupportTarget.h"
#include "logic/items/SlotContainer.h"

#include <optional>

namespace Tarvish {

class Artifact;
class TechSupportBaseSlotInfo;
namespace Crafting {
class Recipe;
}
namespace Messages {
struct CraftEstimationInfo;
struct EstimateCraft;
struct PropKey;
} // namespace Messages

class CraftSlotContainer : public SlotContainerOf<CraftSlotInfo> {
public:
    enum class CraftState { CanQuickFill, ToolNotReady, MaterialsNotReady, ReadyToCraft };

    static constexpr int MaxQuantity = 15;

    Crafting::Recipe* Recipe = nullptr;
    Ref<Artifact> Workbench;
    CraftState State = CraftState::MaterialsNotReady;

    /// Prepares the places of a recipe, to be filled from `items` (the player's bag). With a tech-support target the
    /// base place holds that item alone, and no tool is asked for.
    void Set(Crafting::Recipe* recipe, Artifact* workbench, const ItemList* items,
             std::optional<Crafting::TechSupportTarget> techSupportTarget = std::nullopt);
    /// Takes the recipe that tables read again made in place of the one it holds, which they freed, keeping the
    /// choice, the units and the place shown; with no such recipe any more it lets every place go.
    void TakeRecipeAgain(Crafting::Recipe* recipe);
    /// The base place of a tech support; null for any other craft.
    TechSupportBaseSlotInfo* TechSupportBaseSlot() const { return _techSupportBaseSlot; }

    const ItemList* Items() const override { return _items; }
    int Quantity() const override { return _quantity; }
    void SlotItemSelectionUpdated() override { State = GetReadyState(); }
    /// Freer items first, then those that are not the very thing being made, more modifications, lower id.
    int ItemPriorityComparison(const ItemData& a, const ItemData& b) const override;
    void SetQuantity(int value) override;
    /// The most units, up to 15, whose materials the bag holds; 0 when not even one.
    int CalcMaxQuantity() const override;

    CraftState GetReadyState();
    /// The first place, from the current one on, that is not full; -1 when all are.
    int NextOpenIndex() const;
    std::optional<Messages::PropKey> GetWorkbench() const;

    bool ReadyToRequestEstimation() const { return Recipe && State == CraftState::ReadyToCraft; }
    Messages::EstimateCraft MakeEstimation() const;
    void GetEstimation(Callback<void(const std::optional<Messages::CraftEstimationInfo>&)> callback) const;

private:
    const ItemList* _items = nullptr;
    int _quantity = 1;
    TechSupportBaseSlotInfo* _techSupportBaseSlot = nullptr;
};

} // namespace Tarvish

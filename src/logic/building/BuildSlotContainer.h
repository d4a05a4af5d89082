// What the player puts into a building site: the items chosen for each material place of its blueprint and for the
// tool, counted together with the materials the site already holds, and which step comes next (fill, choose, put
// the materials in, build, or put them in and build).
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
namespace Building {
class Blueprint;
class BlueprintSlot;
} // namespace Building
namespace Messages {
struct BuildEstimation;
struct EstimateBuild;
struct Item;
} // namespace Messages

class BuildSlotContainer : public SlotContainer {
public:
    enum class BuildState {
        CanQuickFill,
        ToolNotReady,
        MaterialsNotReady,
        ReadyToPutMaterials,
        ReadyToPutMaterialsAndBuild,
        ReadyToBuild
    };
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using MaterialIds = OrderedMap<std::string, std::vector<std::string>>;

    /// One place: a blueprint slot, or the tool.
    struct Place {
        const ItemSlot* Slot = nullptr;
        bool IsTool = false;
        /// The slot's count is multiplied by it on a site of variable size.
        int CountModifier = 1;
        ItemList Selected;
        /// Already in the site.
        ItemList PreviouslyAssigned;
        /// Already in the site, known only by count.
        int PreviouslyAssignedDummyCount = 0;

        int TotalCount() const { return IsTool ? 1 : Slot->Count * CountModifier; }
        int PreviouslyAssignedCount() const {
            return PreviouslyAssignedDummyCount + static_cast<int>(PreviouslyAssigned.size());
        }
        int CurrentCount() const { return PreviouslyAssignedCount() + static_cast<int>(Selected.size()); }
        bool IsFull() const { return CurrentCount() >= TotalCount(); }
    };

    /// The server sent new materials of the open site.
    Event<> SlotMaterialUpdated;

    BuildState State = BuildState::MaterialsNotReady;
    Ref<Artifact> Artifact;
    const Building::Blueprint* Blueprint = nullptr;

    BuildSlotContainer();
    ~BuildSlotContainer();

    /// Prepares the places of a site, to be filled from `items` (the player's bag).
    void Set(Tarvish::Artifact* artifact, const Building::Blueprint* blueprint, const ItemList* items);

    int SlotCount() const override { return static_cast<int>(_places.size()); }
    SlotInfo GetSlotInfo(int index) const override;
    int MaterialSlotCount() const { return SlotCount() - (ToolRequired() ? 1 : 0); }
    bool ToolRequired() const { return _toolSlot != nullptr; }
    Place& GetSlot(int index) { return _places.at(index); }
    const Place& GetSlot(int index) const { return _places.at(index); }
    /// The first place not yet complete, in index order with the tool last; 0 when all are.
    int GetFirstIncompletedSlot() const;
    void SelectFirstIncompletedSlot() { SetCurrentSlotIndex(GetFirstIncompletedSlot()); }

    /// The materials already in the site, by slot id; a slot without an entry holds none.
    void SetPrevMaterial(const OrderedMap<std::string, std::vector<Messages::Item>>& materials);
    void SetPrevAssignedItemsDummyCount(const OrderedMap<std::string, int>& counts);

    ItemList Candidates(int index) const;
    bool IsSelectedElsewhere(const ItemData& item, int index) const;
    /// Adds the item to the place, or takes it out when it is there. False when it cannot go in.
    bool ToggleItem(int index, const std::shared_ptr<ItemData>& item);
    void QuickFill();
    void ClearSelections();

    /// Negative when `a` is the better pick: freer, more modifications, lower id.
    static int ItemPriorityComparison(const ItemData& a, const ItemData& b);
    /// Whoever may build it: anyone for an available blueprint, else the site's founder.
    bool CanBuild() const;
    /// Each material slot's id with the ids of the items newly chosen for it; the site's own are never sent again.
    MaterialIds CreateFirstMaterialsDictionary() const;
    std::shared_ptr<ItemData> ToolItem() const;
    std::string ToolItemId() const;

    bool ReadyToRequestEstimation() const {
        return Artifact && (State == BuildState::ReadyToPutMaterialsAndBuild || State == BuildState::ReadyToBuild);
    }
    Messages::EstimateBuild MakeEstimation() const;
    void GetEstimation(Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const;
    void GetRemodelingEstimation(Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const;

    BuildState GetReadyState() const;

private:
    void SelectionChanged();
    bool FitsUnselected(int index) const;
    std::vector<SlotFilling::Place> FillingPlaces() const;

    std::vector<Place> _places;
    std::unique_ptr<ItemSlot> _toolSlot;
    const ItemList* _items = nullptr;
};

} // namespace Tarvish

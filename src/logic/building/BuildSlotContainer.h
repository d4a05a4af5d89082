// What the player puts into a building site: the items chosen for each material place of its blueprint and for the
// tool, counted together with the materials the site already holds, and which step comes next (fill, choose, put
// the materials in, build, or put them in and build).
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "logic/building/BuildSlotInfo.h"
#include "logic/items/SlotContainer.h"

#include <optional>

namespace Tarvish {

class Artifact;
namespace Building {
class Blueprint;
}
namespace Messages {
struct BuildEstimation;
struct EstimateBuild;
struct Item;
} // namespace Messages

class BuildSlotContainer : public SlotContainerOf<BuildSlotInfo> {
public:
    enum class BuildState {
        CanQuickFill,
        ToolNotReady,
        MaterialsNotReady,
        ReadyToPutMaterials,
        ReadyToPutMaterialsAndBuild,
        ReadyToBuild
    };

    BuildState State = BuildState::MaterialsNotReady;
    Ref<Artifact> Artifact;
    const Building::Blueprint* Blueprint = nullptr;

    BuildSlotContainer();
    ~BuildSlotContainer() override;

    /// Prepares the places of a site, to be filled from `items` (the player's bag).
    void Set(Tarvish::Artifact* artifact, const Building::Blueprint* blueprint, const ItemList* items);

    const ItemList* Items() const override { return _items; }
    void SlotItemSelectionUpdated() override { State = GetReadyState(); }
    /// Freer items first, then more modifications, then the lower id.
    int ItemPriorityComparison(const ItemData& a, const ItemData& b) const override;
    int CalcMaxQuantity() const override { return 0; }

    /// The first place not yet complete, in index order with the tool last; 0 when all are.
    int GetFirstIncompletedSlot() const;
    void SelectFirstIncompletedSlot() { SetCurrentSlotIndex(GetFirstIncompletedSlot()); }

    /// The materials already in the site, by slot id; a slot without an entry holds none.
    void SetPrevMaterial(const OrderedMap<std::string, std::vector<Messages::Item>>& materials);
    void SetPrevAssignedItemsDummyCount(const OrderedMap<std::string, int>& counts);

    /// Whoever may build it: anyone for an available blueprint, else the site's founder.
    bool CanBuild() const;
    BuildState GetReadyState();

    bool ReadyToRequestEstimation() const {
        return Artifact && (State == BuildState::ReadyToPutMaterialsAndBuild || State == BuildState::ReadyToBuild);
    }
    /// Each material slot's id with the ids of the items newly chosen for it; the site's own are never sent again.
    MaterialIds FirstMaterials() const;
    Messages::EstimateBuild MakeEstimation() const;
    void GetEstimation(Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const;
    void GetRemodelingEstimation(Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const;

private:
    const ItemList* _items = nullptr;
};

} // namespace Tarvish

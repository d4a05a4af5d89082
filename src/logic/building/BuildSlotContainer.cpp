/*
 * Keeps the choices for one building site and works out the next step from them. Set creates one
 * place per blueprint slot plus the tool, and the site's existing materials are then handed to
 * those places by slot id. GetReadyState condenses all places into one state, which Set and each
 * change of selection store in State. The estimate requests are built from the same choices and
 * sent through BuildSystem.
 */
#include "logic/building/BuildSlotContainer.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/RecipeToolInfo.h"
#include "net/messages/structures/Building.h"

namespace Tarvish {

BuildSlotContainer::BuildSlotContainer() = default;
BuildSlotContainer::~BuildSlotContainer() = default;

// The blueprint and the item list are kept as pointers and must outlive their use here. A null
// blueprint leaves no material places and gives the tool no filter.
void BuildSlotContainer::Set(Tarvish::Artifact* artifact, const Building::Blueprint* blueprint, const ItemList* items) {
    Artifact = artifact;
    Blueprint = blueprint;
    _items = items;
    ClearSlots();
    const int slots = blueprint ? static_cast<int>(blueprint->Slots.size()) : 0;
    for (int index = 0; index < slots; ++index) {
        const Building::BlueprintSlot& slot = blueprint->Slots[static_cast<std::size_t>(index)];
        // The size comes from the placed structure, so without one, or with a blueprint of fixed
        // size, the counts stay as written.
        const int modifier = blueprint->IsSizeVariable && artifact ? slot.GetSlotCountModifier(artifact->Size) : 1;
        AddSlot(std::make_unique<BuildSlotInfo>(*this, slot, index, modifier));
    }
    // The tool gets the number after the last material: with three slots it is 3.
    Tool().Refresh(slots, blueprint ? &blueprint->AllowedToolTag : nullptr);
    // Both the selection and the state are read from the places, so they come after the slots and
    // the tool are set up.
    SelectFirstIncompletedSlot();
    State = GetReadyState();
    OnInit();
}

int BuildSlotContainer::GetFirstIncompletedSlot() const {
    for (int index = 0; index < SlotCount(); ++index) {
        const SlotInfo& slot = *GetSlotInfo(index);
        if (slot.CurrentCount() < slot.TotalCount()) return index;
    }
    return 0;
}

// Replaces what each place held before: one missing from `materials` is given null, which clears
// it.
void BuildSlotContainer::SetPrevMaterial(const OrderedMap<std::string, std::vector<Messages::Item>>& materials) {
    for (const auto& slot : Slots) {
        const auto found = materials.find(slot->Id());
        slot->SetPrevMaterials(found == materials.end() ? nullptr : &found->second);
    }
}

void BuildSlotContainer::SetPrevAssignedItemsDummyCount(const OrderedMap<std::string, int>& counts) {
    for (const auto& slot : Slots) {
        const auto found = counts.find(slot->Id());
        slot->SetPrevAssignedItemsDummyCount(found == counts.end() ? 0 : found->second);
    }
}

// A negative result puts `a` first. Ids are compared as text, so "10" comes before "9".
int BuildSlotContainer::ItemPriorityComparison(const ItemData& a, const ItemData& b) const {
    if (a.SafeLevel != b.SafeLevel) return a.SafeLevel < b.SafeLevel ? -1 : 1;
    if (a.ModifiableCount != b.ModifiableCount) return a.ModifiableCount > b.ModifiableCount ? -1 : 1;
    return a.Id.compare(b.Id);
}

// Computes the state without storing it. While something is missing, a new choice of material
// outranks a quick fill, and a quick fill outranks the not-ready states. With one of two slots
// full, nothing chosen and fitting items for the other, the result is CanQuickFill; once an item
// is chosen it is ReadyToPutMaterials.
BuildSlotContainer::BuildState BuildSlotContainer::GetReadyState() {
    GatherOtherSlotsSelectedItemIds(nullptr);
    bool newSelection = false;
    bool materialsFull = true;
    bool canFill = false;
    for (const auto& slot : Slots) {
        // Only material places count as a new selection; choosing a tool does not, since a tool is
        // not put into the site.
        newSelection |= !slot->SelectedItems().empty();
        materialsFull &= slot->IsFull();
        GetSlotCanQuickFillFlag(*slot, canFill);
    }
    bool toolReady = true;
    if (ToolRequired()) {
        toolReady = Tool().IsFull();
        GetSlotCanQuickFillFlag(Tool(), canFill);
    }
    if (!toolReady || !materialsFull) {
        if (newSelection) return BuildState::ReadyToPutMaterials;
        if (canFill) return BuildState::CanQuickFill;
        if (!materialsFull) return BuildState::MaterialsNotReady;
        return BuildState::ToolNotReady;
    }
    if (newSelection) return CanBuild() ? BuildState::ReadyToPutMaterialsAndBuild : BuildState::ReadyToPutMaterials;
    return BuildState::ReadyToBuild;
}

bool BuildSlotContainer::CanBuild() const {
    if (Blueprint && Blueprint->Available) return true;
    return Artifact && Artifact->FounderId == GameManager::PlayerId;
}

BuildSlotContainer::MaterialIds BuildSlotContainer::FirstMaterials() const {
    return CreateFirstMaterialsDictionary(false).value_or(MaterialIds{});
}

// Without a structure the entity and tile keep their defaults. GetRemodelingEstimation starts from
// this request too.
Messages::EstimateBuild BuildSlotContainer::MakeEstimation() const {
    Messages::EstimateBuild request{.ToolId = GetToolItemId()};
    if (Artifact) {
        request.EntityId = Artifact->EntityId;
        request.Tile = Artifact->WorldTile;
    }
    // A remodelling asks for its own estimate; the build estimate of one carries no materials.
    if (!Blueprint || !Blueprint->IsRemodeling()) request.Materials = FirstMaterials();
    return request;
}

// Without a callback nobody could receive the answer, so no request is made.
void BuildSlotContainer::GetEstimation(Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const {
    if (!callback) return;
    BuildSystem::EstimateBuild(MakeEstimation(), std::move(callback));
}

// The materials are gathered again here because MakeEstimation leaves them out for a remodelling.
void BuildSlotContainer::GetRemodelingEstimation(
    Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const {
    const Messages::EstimateBuild build = MakeEstimation();
    BuildSystem::EstimateRemodeling(
        Messages::EstimateRemodeling{
            .EntityId = build.EntityId, .Tile = build.Tile, .ToolId = build.ToolId, .Materials = FirstMaterials()},
        std::move(callback));
}

} // namespace Tarvish

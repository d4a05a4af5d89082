#include "logic/building/BuildSlotContainer.h"

#include "logic/items/SlotFilling.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/maths/BipartiteMatching.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/structures/Building.h"

#include <algorithm>
#include <set>

namespace Tarvish {

BuildSlotContainer::BuildSlotContainer() = default;
BuildSlotContainer::~BuildSlotContainer() = default;

void BuildSlotContainer::Set(Tarvish::Artifact* artifact, const Building::Blueprint* blueprint, const ItemList* items) {
    Artifact = artifact;
    Blueprint = blueprint;
    _items = items;
    _places.clear();
    _toolSlot.reset();
    if (blueprint) {
        for (const Building::BlueprintSlot& slot : blueprint->Slots) {
            const int modifier = blueprint->IsSizeVariable && artifact ? slot.GetSlotCountModifier(artifact->Size) : 1;
            _places.push_back({.Slot = &slot, .CountModifier = modifier});
        }
        if (blueprint->AllowedToolTag.Count() > 0) {
            _toolSlot = std::make_unique<ItemSlot>();
            _toolSlot->Id = "tool";
            _toolSlot->Count = 1;
            _toolSlot->AllowedTags = blueprint->AllowedToolTag;
            _places.push_back({.Slot = _toolSlot.get(), .IsTool = true});
        }
    }
    _current = GetFirstIncompletedSlot();
    State = GetReadyState();
}

SlotContainer::SlotInfo BuildSlotContainer::GetSlotInfo(int index) const {
    const Place& place = _places.at(index);
    const int current = place.CurrentCount();
    const int total = place.TotalCount();
    const std::shared_ptr<ItemData> first = !place.PreviouslyAssigned.empty() ? place.PreviouslyAssigned.front()
                                            : !place.Selected.empty()         ? place.Selected.front()
                                                                              : nullptr;
    return {.Index = index,
            .Name =
                place.IsTool ? ItemUtil::LocalizedTagRequiredMsg(&place.Slot->AllowedTags, false) : place.Slot->Name,
            .CurrentCount = current,
            .TotalCount = total,
            .State = SlotInfo::StateOf(current, total),
            .IsTool = place.IsTool,
            .FirstItem = first};
}

int BuildSlotContainer::GetFirstIncompletedSlot() const {
    for (int index = 0; index < SlotCount(); ++index) {
        if (!_places[index].IsFull()) return index;
    }
    return 0;
}

void BuildSlotContainer::SetPrevMaterial(const OrderedMap<std::string, std::vector<Messages::Item>>& materials) {
    for (Place& place : _places) {
        if (place.IsTool) continue;
        place.PreviouslyAssigned.clear();
        const auto found = materials.find(place.Slot->Id);
        if (found == materials.end()) continue;
        for (const Messages::Item& record : found->second)
            place.PreviouslyAssigned.push_back(std::make_shared<ItemData>(record));
    }
    SelectionChanged();
}

void BuildSlotContainer::SetPrevAssignedItemsDummyCount(const OrderedMap<std::string, int>& counts) {
    for (Place& place : _places) {
        if (place.IsTool) continue;
        const auto found = counts.find(place.Slot->Id);
        place.PreviouslyAssignedDummyCount = found == counts.end() ? 0 : found->second;
    }
    SelectionChanged();
}

bool BuildSlotContainer::IsSelectedElsewhere(const ItemData& item, int index) const {
    return SlotFilling::IsHeldElsewhere(item, FillingPlaces(), index);
}

int BuildSlotContainer::ItemPriorityComparison(const ItemData& a, const ItemData& b) {
    if (a.SafeLevel != b.SafeLevel) return a.SafeLevel < b.SafeLevel ? -1 : 1;
    if (a.ModifiableCount != b.ModifiableCount) return a.ModifiableCount > b.ModifiableCount ? -1 : 1;
    return a.Id.compare(b.Id);
}

BuildSlotContainer::ItemList BuildSlotContainer::Candidates(int index) const {
    if (!_items || index < 0 || index >= SlotCount()) return {};
    return SlotFilling::Candidates(*_items, *_places[index].Slot, &BuildSlotContainer::ItemPriorityComparison);
}

bool BuildSlotContainer::ToggleItem(int index, const std::shared_ptr<ItemData>& item) {
    if (!item || index < 0 || index >= SlotCount()) return false;
    Place& place = _places[index];
    const auto found = std::ranges::find_if(place.Selected, [&](const auto& chosen) { return chosen->Id == item->Id; });
    if (found != place.Selected.end()) {
        place.Selected.erase(found);
    } else {
        if (place.IsFull() || IsSelectedElsewhere(*item, index) || item->Locked() ||
            !place.Slot->IsSuitableItem(*item, false))
            return false;
        place.Selected.push_back(item);
    }
    SelectionChanged();
    return true;
}

void BuildSlotContainer::ClearSelections() {
    for (Place& place : _places) place.Selected.clear();
    SelectionChanged();
}

std::vector<SlotFilling::Place> BuildSlotContainer::FillingPlaces() const {
    std::vector<SlotFilling::Place> places;
    for (const Place& place : _places)
        places.push_back({place.Slot, &place.Selected, place.TotalCount() - place.CurrentCount()});
    return places;
}

void BuildSlotContainer::QuickFill() {
    if (!_items) return;
    const auto added = SlotFilling::Fill(*_items, FillingPlaces(), &BuildSlotContainer::ItemPriorityComparison);
    for (std::size_t index = 0; index < added.size(); ++index)
        std::ranges::copy(added[index], std::back_inserter(_places[index].Selected));
    SelectionChanged();
}

void BuildSlotContainer::SelectionChanged() {
    State = GetReadyState();
    SelectionUpdated.Raise();
}

bool BuildSlotContainer::FitsUnselected(int index) const {
    if (!_items || _places[index].IsFull()) return false;
    return SlotFilling::HasUnselectedFitting(*_items, *_places[index].Slot, FillingPlaces());
}

BuildSlotContainer::BuildState BuildSlotContainer::GetReadyState() const {
    bool newSelection = false;
    bool materialsFull = true;
    bool canFill = false;
    for (int index = 0; index < SlotCount(); ++index) {
        const Place& place = _places[index];
        if (place.IsTool) continue;
        newSelection |= !place.Selected.empty();
        materialsFull &= place.IsFull();
        canFill |= FitsUnselected(index);
    }
    bool toolReady = true;
    if (ToolRequired()) {
        toolReady = _places.back().IsFull();
        canFill |= FitsUnselected(SlotCount() - 1);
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

BuildSlotContainer::MaterialIds BuildSlotContainer::CreateFirstMaterialsDictionary() const {
    MaterialIds materials;
    for (const Place& place : _places) {
        if (place.IsTool) continue;
        auto& ids = materials[place.Slot->Id];
        const int count = std::min(static_cast<int>(place.Selected.size()), place.TotalCount());
        for (int index = 0; index < count; ++index) ids.push_back(place.Selected[index]->Id);
    }
    return materials;
}

std::shared_ptr<ItemData> BuildSlotContainer::ToolItem() const {
    if (!ToolRequired() || _places.back().Selected.empty()) return nullptr;
    return _places.back().Selected.front();
}

std::string BuildSlotContainer::ToolItemId() const {
    const auto tool = ToolItem();
    return tool ? tool->Id : std::string();
}

Messages::EstimateBuild BuildSlotContainer::MakeEstimation() const {
    Messages::EstimateBuild request{.ToolId = ToolItemId()};
    if (Artifact) {
        request.EntityId = Artifact->EntityId;
        request.Tile = Artifact->WorldTile;
    }
    // A remodelling asks for its own estimate; the build estimate of one carries no materials.
    if (!Blueprint || !Blueprint->IsRemodeling()) request.Materials = CreateFirstMaterialsDictionary();
    return request;
}

void BuildSlotContainer::GetEstimation(Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const {
    if (!callback) return;
    BuildSystem::EstimateBuild(MakeEstimation(), std::move(callback));
}

void BuildSlotContainer::GetRemodelingEstimation(
    Callback<void(const std::optional<Messages::BuildEstimation>&)> callback) const {
    const Messages::EstimateBuild build = MakeEstimation();
    BuildSystem::EstimateRemodeling(Messages::EstimateRemodeling{.EntityId = build.EntityId,
                                                                 .Tile = build.Tile,
                                                                 .ToolId = build.ToolId,
                                                                 .Materials = CreateFirstMaterialsDictionary()},
                                    std::move(callback));
}

} // namespace Tarvish

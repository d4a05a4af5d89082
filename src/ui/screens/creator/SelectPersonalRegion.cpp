/*
 * Offers the region templates named in the constants as a list and keeps the id of the one
 * selected. Initialization fills the nodes and selects one at random; clicks go through the same
 * SelectNode. Confirming hands the id to the listeners.
 */
#include "ui/screens/creator/SelectPersonalRegion.h"

#include "core/collections/Collections.h"
#include "core/text/LocalizeSystem.h"
#include "data/constants/Constants.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/screens/creator/Choices.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(SelectPersonalRegion, _scrollView, _regionTextures);

void SelectPersonalRegion::OnInitialize() {
    // Without the constants the list stays empty, and so does the selection.
    if (const auto* constants = Yaml::Constants::Instance()) _regionIds = constants->PersonalRegion.RegionTemplateIds;
    const int count = static_cast<int>(_regionIds.size());

    Choices::OnClick(*_scrollView, {this, &SelectPersonalRegion::SelectNode});
    _scrollView->Nodes.Set(count);
    for (int index = 0; index < count; ++index) FillNode(*_scrollView->Nodes[index], index);
    _scrollView->ResetPosition();
    SelectNode(Random::Range(0, count));
}

void SelectPersonalRegion::FillNode(Node& node, int index) const {
    const std::string& id = _regionIds[index];
    const auto* region = Yaml::RegionTemplateDict::Get(id);
    // Textures and ids are paired by index alone, so reordering one list means reordering the
    // other.
    node.Find("Texture")->Get<UITexture>()->SetMainTexture(Collections::Get(_regionTextures, index));
    // An id without a template is shown as it is, in place of the climate.
    node.Find("Name")->Get<UILabel>()->SetText(region ? std::string(region->ApparentClimate) : id);
    node.Find("Description")->Get<UILabel>()->SetText(LocalizeSystem::Get("#personal_region_" + id));
}

void SelectPersonalRegion::SelectNode(int index) {
    Choices::Mark(*_scrollView, index);
    // An index outside the list leaves the earlier choice in force.
    if (const std::string* id = Collections::TryGet(_regionIds, index)) SelectedRegionid = *id;
}

void SelectPersonalRegion::OnShow() {
    // The first choice is random and may lie outside the visible part of the list.
    _scrollView->MoveToVisibleArea(Collections::IndexOf(_regionIds, SelectedRegionid));
}

void SelectPersonalRegion::OnConfirm() {
    // With nothing selected neither event is raised, and the page stays.
    if (SelectedRegionid.empty()) return;
    Selected.Raise(SelectedRegionid);
    Confirmed.Raise();
}

} // namespace Tarvish

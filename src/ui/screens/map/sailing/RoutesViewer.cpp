/*
 * Switches the sailing screen between two charts according to one piece of state, the selected
 * template: null shows the world chart, set shows the archipelago chart of that area. OnLoad and
 * SelectUnstableRoutes change the charts or the selection and then refresh the page, while Back
 * clears the selection. ViewerReset returns to the starting state and makes the next ordinary load
 * rebuild the layout.
 */
#include "ui/screens/map/sailing/RoutesViewer.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/screens/map/sailing/UnstableRoutesViewer.h"
#include "ui/screens/map/sailing/WorldRoutesViewer.h"

namespace Tarvish {

DEFINE_COMPONENT(RoutesViewer, _regionBiomeLayouts, _areaTypeLayouts, _worldViewer, _unstableViewer);

using L10N::T::_;
using Shared::Region::Role;

namespace {

constexpr float NoticeSeconds = 3;

bool IsSeaArea(Role role) {
    return role == Role::Risky || role == Role::Outpost;
}

} // namespace

void RoutesViewer::Init() {
    InitializeStaticData();
    _worldViewer->GetNode()->SetActive(true);
    _unstableViewer->GetNode()->SetActive(true);
    ViewerReset();
}

const RoutesViewer::RegionLayout& RoutesViewer::BiomeLayout(Shared::Region::Biome biome) {
    if (BiomeLayouts.empty()) UIManager::FindScript<ExploreGroup>();
    return BiomeLayouts.Get(biome);
}

// Copies this component's own looks into the static lists, so BiomeLayout finds them empty until
// this has run.
void RoutesViewer::InitializeStaticData() {
    BiomeLayouts = _regionBiomeLayouts;
    TypeLayouts = _areaTypeLayouts;
}

void RoutesViewer::OnDisable() {
    ViewerReset();
}

// Runs from Init and again on each disable, so a reopened chart starts with no area selected and
// both charts hidden at once.
void RoutesViewer::ViewerReset() {
    _selectedTemplate = nullptr;
    if (_worldViewer) _worldViewer->Hide(0);
    if (_unstableViewer) _unstableViewer->Hide(0);
    _isResetLayout = true;
}

void RoutesViewer::OnLoad(RouteKind routeType) {
    switch (routeType) {
    case RouteKind::Normal: _worldViewer->Set(_isResetLayout); break;
    case RouteKind::Shared: _worldViewer->SetArchipelagoOnly(_isResetLayout); break;
    case RouteKind::Neighbor:
        // The player's own region picks the area here, so there is no world chart to return to and
        // Back lets the screen close. Returning early leaves the layout reset pending for the next
        // Normal or Shared load.
        _canGoBack = false;
        _selectedTemplate = GameManager::Region->Template();
        ShowUnstableRoutes();
        return;
    }
    _isResetLayout = false;
    RefreshPage();
}

// A null template changes nothing, but a refused one still clears the selection, so the refresh
// shows the world chart along with the notice.
void RoutesViewer::SelectUnstableRoutes(const Yaml::RegionTemplate* regionTemplate) {
    if (!regionTemplate) return;
    const Yaml::RegionTemplate* chosen = regionTemplate;
    if (StatisticsSystem::Instance()->Level() < regionTemplate->AvailableLevel) {
        UIManager::SystemMsg(_("{0} 레벨부터 항해 가능한 해역입니다", regionTemplate->AvailableLevel), NoticeSeconds);
        chosen = nullptr;
    } else if (regionTemplate->Role == Role::Outpost && !ExploreSystem::Instance()->HasOutpostRoute(*regionTemplate)) {
        UIManager::SystemMsg(_("갈 수 없는 곳입니다."), NoticeSeconds);
        chosen = nullptr;
    }
    _canGoBack = true;
    _selectedTemplate = chosen;
    RefreshPage();
}

bool RoutesViewer::Back() {
    if (!_selectedTemplate || !_canGoBack) return true;
    _selectedTemplate = nullptr;
    ShowWorldRoutes();
    return false;
}

void RoutesViewer::RefreshPage() {
    if (_selectedTemplate)
        ShowUnstableRoutes();
    else
        ShowWorldRoutes();
}

void RoutesViewer::ShowUnstableRoutes() {
    _worldViewer->Hide(0.3f);
    if (_selectedTemplate) _unstableViewer->Set(*_selectedTemplate);
    _unstableViewer->Show(0.3f, 0.3f);
}

void RoutesViewer::ShowWorldRoutes() {
    _worldViewer->Show(0.2f, 0.2f);
    _unstableViewer->Hide(0.2f);
}

// With no selection the world chart answers for both sea areas and islands. With one, a sea area
// resolves to the archipelago chart's node and an island role gives null.
Node* RoutesViewer::GetIslandTransoform(Role role, Shared::Region::Biome biome, int level) const {
    if (!_selectedTemplate) {
        return IsSeaArea(role) ? _worldViewer->GetUnstableRoutesTransform(role, biome, level)
                               : _worldViewer->GetIslandTransform(role, biome, level);
    }
    return IsSeaArea(role) ? _unstableViewer->GetIslandTransform() : nullptr;
}

} // namespace Tarvish

/*
 * Offers a handful of recommended regions, scattered at random inside fixed areas of a map
 * picture, to players whose present region is Urban or Rural; others see the empty page. Show
 * prepares the page once and can request routes, MapSystem answers through SetRoutes, and a click
 * on a region opens a tooltip from which the journey starts. One flag keeps a single request under
 * way, while the loading ring and the disabled button show it to the player.
 */
#include "ui/screens/map/sailing/RecommendRegionPage.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/popups/tooltips/RouteInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/screens/map/sailing/WaveSprites.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(RecommendRegionPage, _emptyPage, _mainPage, _baseRegion, _regionPositions, _baseHelpLabel,
                 _nextRecommendButton, _mapBackground, _leftWaveSprite, _rightWaveSprite);

using L10N::T::_;
using Shared::Region::Role;

namespace {

// The help label's height above its region node, before the node's scale is applied.
constexpr float LabelAbove = 60;
constexpr int LabelPadding = 10;
constexpr int HelpWidth = 350;

} // namespace

// Runs once, so the region's role is read only at the first call. For an unsuitable role it
// returns before the pools and handlers exist, which is why Show must also stop there.
void RecommendRegionPage::Init() {
    if (std::exchange(_isInit, true)) return;
    const Role role = GameManager::Region->Role();
    _isSuitableRegionRole = role == Role::Urban || role == Role::Rural;
    _emptyPage->SetActive(!_isSuitableRegionRole);
    _mainPage->SetActive(_isSuitableRegionRole);
    if (!_isSuitableRegionRole) return;
    _regions.BaseObject = _baseRegion.Get();
    _regions.UseBase = true;
    _regions.Init(
        {this, [this](ExploreRegionNode* node) { node->Clicked.Add(this, &RecommendRegionPage::OnClickRouteNode); }});
    _regions.Clear();
    _helpLabels.BaseObject = _baseHelpLabel.Get();
    _helpLabels.UseBase = true;
    _helpLabels.Init({this, [this](Node* label) {
                          PointerEvents::Get(label)->Clicked.Add(this,
                                                                 [this](Node* clicked) { OnClickHelpLabel(clicked); });
                      }});
    _helpLabels.Clear();
    _nextRecommendButton->Clicked.Add(this, &RecommendRegionPage::NextRecommendStableRegions);
    _mapBackground->AddOnChange(this, [this] { RelayWaves(); });
    RelayWaves();
}

// Runs at the start and whenever the background changes. A picture 1000 wide asks for 300 per
// wave; a wave whose minimum is 320 gets 340 instead.
void RecommendRegionPage::RelayWaves() {
    const float w = 0.3f * static_cast<float>(_mapBackground->Width());
    // Each wave keeps to its end of the picture, at least wide enough for its strip of surf.
    for (UnstableRoutesWaveSprite* wave : {_leftWaveSprite.Get(), _rightWaveSprite.Get()}) {
        wave->SetWidth(static_cast<int>(std::max(w, wave->MinimumWidth() + 20)));
        wave->ResetAnchors();
    }
}

// Old nodes and labels are cleared on each showing. Without a refresh the page then stays bare
// until routes are requested.
void RecommendRegionPage::Show(bool refreshRegions) {
    Init();
    GetNode()->SetActive(true);
    if (!_isSuitableRegionRole) return;
    _regions.Clear();
    _helpLabels.Clear();
    if (!refreshRegions) return;
    // Lets the new request past the guard in NextRecommendStableRegions even if an earlier one has
    // not been answered.
    _isWaitRecommendRoutes = false;
    NextRecommendStableRegions();
}

// The exchange sets the flag and tests it in one step, so further calls do nothing until SetRoutes
// clears it.
void RecommendRegionPage::NextRecommendStableRegions() {
    if (std::exchange(_isWaitRecommendRoutes, true)) return;
    if (auto* ring = LoadingRingWidget::Shared()) ring->AttachToWidget(_mainPage.Get());
    _nextRecommendButton->SetDisabled(true);
    MapSystem::RecommendStableRegions({this, &RecommendRegionPage::SetRoutes});
}

// Undoes the waiting state first, whatever came back, so the button works again even after a null
// or empty answer. Such an answer loads no regions.
void RecommendRegionPage::SetRoutes(const std::vector<Messages::Route>* routes) {
    if (auto* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(_mainPage.Get());
    _nextRecommendButton->SetDisabled(false);
    _isWaitRecommendRoutes = false;
    _regions.BeginLoad();
    _helpLabels.BeginLoad();
    // There is one area per node, so routes beyond the number of areas are dropped: 5 routes on 3
    // areas show 3.
    const std::size_t count = routes ? std::min(routes->size(), _regionPositions.size()) : 0;
    for (std::size_t index = 0; index < count; ++index) {
        const UIWidget& area = *_regionPositions[index];
        const Vector2 low = UIUtility::GetPosition(area, {0, 0}), high = UIUtility::GetPosition(area, {1, 1});
        // Picks a point between the area's corners on each axis separately; from -50 to 150 a draw
        // of 0.25 gives 0. The corners are in the space of the area's parent, so it is the parent
        // that converts the point to world space.
        const Vector3 local{Lerp(low.x, high.x, Random::Value()), Lerp(low.y, high.y, Random::Value()), 0};
        const Vector3 world = area.GetNode()->Parent()->ToWorld(local);
        ExploreRegionNode* node = _regions.GetNext();
        node->Set((*routes)[index], [](const Region& island) { return island.Role() == Role::Urban; });
        node->GetNode()->SetPosition(world);
        // One label is taken for every region node, so both pools keep the same order and
        // OnClickHelpLabel can match them by index.
        Node* label = _helpLabels.GetNext();
        const auto island = RouteExtension::Region((*routes)[index]);
        if (auto* text = label->Find("Label")) {
            auto* printed = text->Get<UILabel>();
            printed->SetText(Concat(L10N::T::GetName(island->Role()), " [icon=icon_question_big]"));
            auto* frame = label->Get<UIWidget>();
            // The frame is fitted to the printed text plus padding, so the text has to be set
            // before it is measured.
            frame->SetWidth(printed->PrintedSize().x + LabelPadding);
            frame->ResetAnchors();
        }
        // Reads the node's world position, which must be set by now. The distance follows the
        // node's scale: at 0.5 the label sits 30 above instead of 60.
        label->SetPosition(node->GetNode()->Position() + Vector3(0, LabelAbove, 0) * node->GetNode()->WorldScale().y);
    }
    _regions.EndLoad();
    _helpLabels.EndLoad();
}

// Unknown routes have no tooltip, so a journey cannot be started from them here.
void RecommendRegionPage::OnClickRouteNode(ExploreRegionNode* node) {
    if (!node || RouteExtension::IsUnknownRoute(node->Route)) return;
    auto* popups = UIManager::Popup();
    InfoTooltip* tooltip = popups ? popups->Tooltip<InfoTooltip>() : nullptr;
    if (tooltip) RouteInfoTooltip::Show(*tooltip, node->Route, {this, &RecommendRegionPage::OnTravelRegion}, "");
}

// Searches the pool for the clicked label and ignores it if no region node stands at the same
// index. The index does not affect the text, which is the same for every label.
void RecommendRegionPage::OnClickHelpLabel(Node* label) {
    int index = -1;
    for (int at = 0; at < _helpLabels.Count(); ++at)
        if (_helpLabels[at] == label) index = at;
    if (index < 0 || index >= _regions.Count()) return;
    auto* popups = UIManager::Popup();
    auto* tooltip = popups ? popups->Tooltip<WidgetTooltipControl>() : nullptr;
    if (!tooltip) return;
    tooltip->Set("", _("사유지 확장에 제한이 없으며, 부족 영토를 선언할 수 있습니다. 무법섬으로 항해할 수 있습니다."),
                 HelpWidth, 0);
    tooltip->Sign = 1;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(label, {0, 0});
}

void RecommendRegionPage::OnTravelRegion(const Messages::Route& route) {
    MapSystem::Instance()->TravelToStableRegion(route.RegionId, RouteExtension::Region(route)->Role());
}

// Gives the first shown node whose region has the role, or null if there is none. Inactive nodes
// are passed over because the pool may hold unused ones, and unknown routes are ruled out before
// their region is read.
Node* RecommendRegionPage::GetRegionNodeTransform(Role role) const {
    for (const ExploreRegionNode* node : _regions) {
        if (!node->GetNode()->IsActive() || RouteExtension::IsUnknownRoute(node->Route)) continue;
        if (RouteExtension::Region(node->Route)->Role() == role) return node->GetNode();
    }
    return nullptr;
}

} // namespace Tarvish

/*
 * Fills one chart page with island nodes, from a plain list of routes or from an archipelago's
 * route, and answers clicks on them. Both setters reset the page, load the node pool between
 * BeginLoad and EndLoad, and then scatter the nodes. Positions come from a generator seeded with
 * the archipelago's id, so the same page is laid out the same way each time. When there are no
 * islands to show, a single placeholder node takes their place, with a click handler of its own.
 */
#include "ui/screens/archipelago/Archipelago.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Random.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/map/sailing/ChartRandom.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/map/sailing/UnstableRoutesViewer.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(Archipelago, _scrollView, _baseNode, _subIslands, _currentCursor);

using L10N::T::_;

namespace {

constexpr float LockedNoticeSeconds = 3;

void PlayClick() {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
}

ExploreGroup* Sailing() {
    return UIManager::FindScript<ExploreGroup>();
}

} // namespace

void Archipelago::Init() {
    // Both setters call Init, so the flag limits the pool setup to the first call.
    if (std::exchange(_isInit, true)) return;
    _nodes.BaseObject = _baseNode.Get();
    _nodes.UseBase = false;
    _nodes.Init({this, [this](UnstableRegionNode* node) { node->Clicked.Add(this, &Archipelago::OnNodeClick); }});
    RefreshWidget();
}

void Archipelago::RefreshWidget() {
    auto* panel = _scrollView->GetNode()->Get<UIPanel>();
    auto* widget = GetNode()->Get<UIWidget>();
    if (!panel || !widget) return;
    const Vector2 softness = UIManager::IsPortraitWidget(*GetNode()) ? Vector2(5, 0) : Vector2(40, 0);
    panel->SetClipSoftness(softness);
    const Vector4 region = panel->GetBaseClipRegion();
    // The soft edges take room on both sides: a clip region 800 wide with a softness of 40 leaves
    // 720 for the islands.
    widget->SetDimensions(static_cast<int>(std::floor(region.z - 2 * softness.x)), static_cast<int>(region.w));
    panel->SetBaseClipRegion({});
    panel->SetBaseClipRegion(region);
}

void Archipelago::SetRegion(const Yaml::RegionTemplate& outpost, const std::vector<Messages::Route>& routes) {
    Init();
    // The archipelago id stays unset on this path, so UpdateLayout seeds its generator from the
    // node's path instead.
    _archipelagoRoute = {};
    _archipelagoRoute.IncludedRoutes = routes;
    for (const auto& island : _subIslands)
        if (island) island->GetNode()->SetActive(false);
    // Only the address is kept, for the unknown node's click, so the template has to outlive its
    // use here.
    _template = &outpost;
    _currentCoOpId.clear();
    _nodes.BeginLoad();
    if (routes.empty()) {
        UnstableRegionNode* node = _nodes.GetNext();
        node->SetUnknown();
        // A pooled node may still carry a handler from its setup or its last use. Dropping this
        // object's handlers first keeps one click from being answered twice.
        node->Clicked.RemoveAll(this);
        node->Clicked.Add(this, [this] { OnUnknownNodeClick(); });
    } else {
        for (const auto& route : routes) {
            UnstableRegionNode* node = _nodes.GetNext();
            node->Clicked.RemoveAll(this);
            node->Clicked.Add(this, &Archipelago::OnNodeClick);
            node->Set(route, false, "", false, nullptr, false, false);
        }
    }
    _nodes.EndLoad();
    UpdateLayout();
}

void Archipelago::SetArchipelago(const Messages::ArchipelagoRoute& route) {
    Init();
    _archipelagoRoute = route;
    for (const auto& island : _subIslands)
        if (island) island->GetNode()->SetActive(false);
    _hasAnyMission = false;
    _currentCoOpId.clear();
    _template = nullptr;
    const auto& archipelago = ExploreSystem::Instance()->GetArchipelago(route.ArchipelagoId.value_or(""));
    _nodes.BeginLoad();
    // A missing or empty route list, or an archipelago without regions, ends in one placeholder
    // node: unknown when all the route's conditions are satisfied, empty otherwise.
    if (!route.IncludedRoutes || route.IncludedRoutes->empty() || archipelago.IncludedRegions.empty()) {
        UnstableRegionNode* node = _nodes.GetNext();
        if (ArchipelagoRouteExtension::IsAllConditionSatisfied(route))
            node->SetUnknown();
        else
            node->SetEmpty();
        node->Clicked.RemoveAll(this);
        node->Clicked.Add(this, [this] { OnUnknownArchipelagoClick(); });
        _nodes.EndLoad();
        SetSubIslands();
        return UpdateLayout();
    }
    // One generator is handed to the nodes in turn, so the order of the islands matters: an extra
    // draw for one node would change what the later ones receive.
    ChartRandom random(ChartRandom::Hash(archipelago.Id));
    const Messages::ArchipelagoRegionInfo* previous = nullptr;
    // Stands in for an island that the archipelago's data does not list. It is static because
    // previous may still point to it in the next round.
    static const Messages::ArchipelagoRegionInfo none;
    for (std::size_t index = 0; index < route.IncludedRoutes->size(); ++index) {
        const Messages::Route& island = (*route.IncludedRoutes)[index];
        const auto found =
            std::ranges::find(archipelago.IncludedRegions, island.RegionId, &Messages::ArchipelagoRegionInfo::Id);
        const Messages::ArchipelagoRegionInfo& info = found != archipelago.IncludedRegions.end() ? *found : none;
        std::string coOpIcon;
        // The first co-op entry with a notice supplies both the icon and the id that a click later
        // looks up.
        const auto coOp = std::ranges::find_if(info.CoOpList, [](const auto& todo) { return todo.Notice.has_value(); });
        if (coOp != info.CoOpList.end()) {
            coOpIcon = coOp->Notice->first;
            _currentCoOpId = coOp->CoOpId;
        }
        UnstableRegionNode* node = _nodes.GetNext();
        node->Clicked.RemoveAll(this);
        node->Clicked.Add(this, &Archipelago::OnNodeClick);
        // Islands open in order, each waiting for the one before it to reach 100. With progress
        // 100, 40 and 0 the first two are open and the third is locked.
        if (previous && previous->Progess < 100) {
            node->SetLocked(coOpIcon, &random);
        } else {
            // The first island has a mission only once it is begun, from 1 to 99. A later one has
            // a mission already at 0, provided the island before it stands at 100.
            const bool hasMission =
                index == 0 ? info.Progess >= 1 && info.Progess <= 99 : previous->Progess == 100 && info.Progess != 100;
            const bool isStory = !route.EpicRegionId.value_or("").empty() && route.EpicRegionId == island.RegionId;
            const bool isSilo =
                !route.EpicWarpSiloRegionId.value_or("").empty() && route.EpicWarpSiloRegionId == island.RegionId;
            node->Set(island, hasMission, coOpIcon, index == 0, &random, isStory, isSilo);
            _hasAnyMission = _hasAnyMission || hasMission;
        }
        previous = &info;
    }
    _nodes.EndLoad();
    UpdateLayout();
}

void Archipelago::SetSubIslands() {
    if (_subIslands.empty()) return;
    const int count = Random::Range(2, 4);
    const Color colour = RoutesViewer::BiomeLayouts.Get(Shared::Region::Biome::Invalid).Color;
    for (int index = 0; index < count; ++index) {
        // The same entry can be drawn twice and an empty one is skipped, so count is the most that
        // can light up, not an exact number.
        const auto& island = _subIslands[Random::Range(0, static_cast<int>(_subIslands.size()))];
        if (!island) continue;
        island->SetColor(colour);
        island->GetNode()->SetActive(true);
    }
}

// Left and right are shares of the widget's width, while the height band is fixed: on a widget 500
// high, y lies 120 to 310 from the origin corner. x is drawn before y, and swapping the two draws
// would move the seeded islands.
Vector3 Archipelago::GetRandomPosition(ChartRandom& random, float left, float right) const {
    const auto* widget = GetNode()->Get<UIWidget>();
    const Vector2 size = widget->LocalSize();
    const Vector2 origin = Vector2(widget->LocalCorners()[0]);
    const Vector2 lower = origin + size * Vector2(left, PivotBottom);
    const Vector2 upper = origin + size * Vector2(right, PivotTop);
    const auto x = static_cast<float>(lower.x + (upper.x - lower.x) * random.Fraction());
    const auto y = static_cast<float>(lower.y + (upper.y - lower.y) * random.Fraction());
    return {x, y, 0};
}

void Archipelago::UpdateLayout() {
    _currentCursor->SetActive(false);
    const int count = _nodes.Count();
    if (count == 0) return;
    // A lone node sits at the local origin, and the cursor stays hidden.
    if (count == 1) return _nodes[0]->GetNode()->SetLocalPosition({});
    const std::string& id = _archipelagoRoute.ArchipelagoId.value_or("");
    ChartRandom random(id.empty() ? ChartRandom::Hash(GetNode()->Path()) : ChartRandom::Hash(id));
    // Each island gets a slot of its own between the paddings, with a Buffer between slots and one
    // more after the first. Three islands give w = (1 - 0.44 - 0.3) / 3, about 0.087, with slots
    // starting near 0.22, 0.507 and 0.693; the last ends at 0.78, which is 1 - Padding. w is
    // positive for up to five islands.
    const float w = (1 - 2 * Padding - count * Buffer) / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        float left = Padding + (w + Buffer) * static_cast<float>(index);
        if (index >= 1) left += Buffer;
        UnstableRegionNode* node = _nodes[index];
        node->GetNode()->SetLocalPosition(GetRandomPosition(random, left, left + w));
        // A node with an empty region id must not count as the player's own island, so that case
        // is ruled out before the comparison.
        if (!node->Route.RegionId.empty() && node->Route.RegionId == GameManager::Region->Id) {
            _currentCursor->SetLocalPosition(node->GetNode()->LocalPosition());
            _currentCursor->SetActive(true);
        }
    }
}

Node* Archipelago::GetIslandTransform() const {
    return _nodes.Count() > 0 ? _nodes[0]->GetNode() : nullptr;
}

void Archipelago::OnNodeClick(UnstableRegionNode* node) {
    PlayClick();
    if (!node) return;
    if (node->IsLocked) {
        UIManager::SystemMsg(_archipelagoRoute.IsEpic ? _("아직 갈 수 없는 섬입니다.")
                                                      : _("이전 단계의 개척 임무를 완료하면 입장할 수 있습니다."),
                             LockedNoticeSeconds);
        return;
    }
    ExploreGroup* sailing = Sailing();
    if (!sailing) return;
    const auto island = RouteExtension::Region(node->Route);
    const auto* coOp = Yaml::RegionCoOpDict::GetRegionCoOp(island->TemplateId, _currentCoOpId);
    // With no matching co-op, the tooltip gets an empty subject.
    sailing->ShowRouteInfoTooltip(node->Route, coOp ? coOp->Subject.ToString() : "");
}

void Archipelago::OnUnknownArchipelagoClick() {
    PlayClick();
    if (ExploreGroup* sailing = Sailing()) sailing->ShowUnknownArchipelagoInfoTooltip(_archipelagoRoute);
}

void Archipelago::OnUnknownNodeClick() {
    PlayClick();
    // SetArchipelago clears _template, so it is present only while the page shows a region.
    if (ExploreGroup* sailing = Sailing(); sailing && _template)
        sailing->ShowUnknownRouteInfoTooltip(_template->Role, _template->Id);
}

} // namespace Tarvish

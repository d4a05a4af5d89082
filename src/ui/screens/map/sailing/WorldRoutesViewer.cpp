/*
 * Lays out and fills the sailing chart from the current island, the port's routes and the player's
 * level. Set and SetArchipelagoOnly are the entry points: they fill the areas, hash the current
 * island's id into a seed and run UpdateLayout. The areas then draw from one ChartRandom in turn,
 * so the number and order of draws in one area shift the jitter of those after it. Area widths
 * feed the scroll view, the background and the shadow, which is why these follow the areas. Estate
 * data arrives through callbacks and adds icons to islands already placed.
 */
#include "ui/screens/map/sailing/WorldRoutesViewer.h"
#include "ui/screens/map/SharedRoutesInfo.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "logic/party/PartySystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/map/sailing/ChartFade.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/screens/map/sailing/RecentlyVisit.h"
#include "ui/screens/map/sailing/RoutesViewerBackground.h"
#include "ui/screens/map/sailing/WorldRoutesViewerShadow.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/environment/SunsetClouds.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(WorldRoutesBeginnerStableArea, _tutorial, _safehouse, _personal);
DEFINE_COMPONENT(WorldRoutesExpertStableArea, _regions);
DEFINE_COMPONENT(WorldRoutesUnstableArea, _xMargin);
DEFINE_COMPONENT(WorldRoutesViewer, _regionNodebase, _areaNodeBase, _scrollView, _beginnerStableArea,
                 _beginnerUnstableArea, _expertStableArea, _expertUnstableArea, _sharedRoutesInfo, _recentlyVisit,
                 _currentCursor, _background, _pointSpriteBase, _shadowSprite, _selectingEffect, _sunsetEffects,
                 _sunsetClouds);

using L10N::T::_;
using Shared::Region::Biome;
using Shared::Region::Role;

namespace {

constexpr float NoticeSeconds = 3;
constexpr int UrbanLevelNotice = 30;
constexpr int UnknownTownCount = 3;
// Has to equal the number of rows in BiomeGrid: GetBiomeGridIndex indexes the grid with it, and
// the unstable areas take their row count and row spacing from it.
constexpr int BiomeRows = 6;
// The point in an island node's local space where the four icon slots of DrawRegionPoint meet.
constexpr Vector2 PointCorner{40, 40};

Vector3 BottomLeft(const UIWidget& widget) {
    return widget.LocalCorners()[0];
}

UIWidget& WidgetOf(const Component& component) {
    return *component.GetNode()->Get<UIWidget>();
}

// Looked up afresh at each click; the click handlers test the result for null before using it.
ExploreGroup* Sailing() {
    return UIManager::FindScript<ExploreGroup>();
}

} // namespace

// ---- The beginner stable area ----

void WorldRoutesBeginnerStableArea::Init() {
    // The flag is raised on the first call, so the repeated calls that come through Set change
    // nothing.
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<WorldRoutesViewer>();
    if (_tutorial.RegionNameLabel)
        _tutorial.RegionNameLabel->SetText(
            Concat(L10N::T::GetName(Role::Tutorial), "\n", LocalizeUtil::FormatLevel(1)));
    if (_safehouse.RegionNameLabel)
        _safehouse.RegionNameLabel->SetText(
            Concat(L10N::T::GetName(Role::Safehouse), "\n", LocalizeUtil::FormatLevel(5)));
}

// Turns a fraction of the area into a local position. In an area of 400 by 600, the position (0.5,
// 0.25) lands at (200, 150) from the bottom-left corner, plus a jitter of up to 10 on each axis.
void WorldRoutesBeginnerStableArea::UpdateRegionNodePosition(Tarvish::Node& node, Vector2 position,
                                                             ChartRandom& random) {
    const UIWidget& area = WidgetOf(*this);
    const Vector2 corner(BottomLeft(area));
    const Vector2 size(area.Width(), area.Height());
    node.SetLocalPosition({corner + size * position + WorldRoutesViewer::GetRandomPositionOffset(random), 0});
}

// The draws run in the order tutorial, safehouse, personal, two for each. A fixed island without a
// node takes no draws, so adding or removing one moves the jitter of whatever is placed later on
// the chart.
void WorldRoutesBeginnerStableArea::UpdateLayout(ChartRandom& random) {
    if (!_isInit) return;
    for (const Node* fixed : {&_tutorial, &_safehouse})
        if (fixed->NodeObject) UpdateRegionNodePosition(*fixed->NodeObject, fixed->Position, random);
    UpdateRegionNodePosition(*_personal->GetNode(), _personal->Position, random);
}

// Runs from the estate reply, after the layout and its scrolling are done. If the player stands on
// the personal island, the cursor that Set had hidden appears here, but the chart does not scroll
// to it.
void WorldRoutesBeginnerStableArea::SetPersonal(const std::optional<Messages::PersonalRegion>& personal) {
    if (!personal) return _personal->SetEmpty();
    _personal->Set(personal->Region);
    if (personal->Region.Id == GameManager::Region->Id && _parent) _parent->SetCurrentCursor(*_personal->GetNode());
}

// The tutorial and safehouse islands are not visited, so they get no home or estate icons.
void WorldRoutesBeginnerStableArea::ProcessRegionNode(const RegionNodeVisitor& visit) const {
    visit(_personal->GetNode(), _personal->ActivatedRegionId);
}

// Null for the other roles sends GetIslandTransform on to the town islands.
Tarvish::Node* WorldRoutesBeginnerStableArea::FindRegionNode(Role role) const {
    return role == Role::Personal ? _personal->GetNode() : nullptr;
}

// ---- The town islands ----

void WorldRoutesExpertStableArea::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<WorldRoutesViewer>();
    // The pool works from its own copy of the viewer's template, placed under this area. The
    // viewer is used without a null check here, so this component has to sit below a
    // WorldRoutesViewer.
    Tarvish::Node* copy = _parent->RegionNodeBase().GetNode()->Clone(GetNode());
    _regions.BaseObject = copy->Get<ExploreRegionNode>();
    _regions.UseBase = false;
    _regions.Init(
        {this, [this](ExploreRegionNode* node) { node->Clicked.Add(this, &WorldRoutesExpertStableArea::OnNodeClick); }},
        GetNode());
    _regions.Clear();
}

// Reloads the pool with the current town first, if the player is in one, and then the port's
// routes. The order matters to UpdateLayout, which places the nodes of a row from left to right in
// pool order.
void WorldRoutesExpertStableArea::Set() {
    Init();
    _regions.BeginLoad();
    if (GameManager::Region->Role() == Role::Urban) {
        ExploreRegionNode* current = _regions.GetNext();
        current->SetCurrent();
        if (_parent) _parent->SetCurrentCursor(*current->GetNode());
    }
    if (const auto routes = ExploreSystem::Instance()->GetUrbanRoutes())
        for (const auto& route : *routes) _regions.GetNext()->Set(route, {});
    _regions.EndLoad();
    // With neither a current town nor a route to show, three unknown islands fill the area in a
    // second load, so the strip still has something between the two unstable areas.
    if (_regions.Count() == 0) {
        _regions.BeginLoad();
        for (int index = 0; index < UnknownTownCount; ++index) {
            ExploreRegionNode* unknown = _regions.GetNext();
            // A pooled node may still hold the route of an earlier load. Layout, search and clicks
            // all read Route, so it is emptied before the node is shown as unknown.
            unknown->Route = {};
            unknown->SetUnknown();
        }
        _regions.EndLoad();
    }
}

// Grid rows 3 to 5 count as cold: TemperateForest, then Tundra and SnowField, then Volcanic. A
// biome outside the grid has index -1 and so counts as warm.
bool WorldRoutesExpertStableArea::IsColdBiome(Biome biome) {
    return WorldRoutesUnstableArea::GetBiomeGridIndex(biome) > 2;
}

// Takes two draws, the first for x within 150 units from left, the second for y between the bottom
// margin and top. Named variables fix which draw goes to which axis.
Vector3 WorldRoutesExpertStableArea::GetRandomPosition(ChartRandom& random, float left, float top) {
    const float u1 = random.FractionF(), u2 = random.FractionF();
    return {Lerp(left, left + Area, Clamp01(u1)), Lerp(BottomMargin, top, Clamp01(u2)), 0};
}

// Walks along one row, starting each node's range 120 past the node before it, so neighbours are
// at least that far apart in x. With a height of 700, warm nodes get y from 100 to 300 and cold
// ones, half the height further up, from 450 to 650. If the first node lands at x 195, the next
// lies between 315 and 465.
float WorldRoutesExpertStableArea::LocateNodes(ChartRandom& random, const std::vector<ExploreRegionNode*>& nodes,
                                               bool cold, std::vector<std::pair<Tarvish::Node*, Vector3>>& places) {
    const auto h = static_cast<float>(WidgetOf(*this).Height());
    const float top = h / 2 - TopMargin;
    float left = Interval;
    for (ExploreRegionNode* node : nodes) {
        Vector3 p = GetRandomPosition(random, left, top);
        if (cold) p.y += h / 2;
        left = p.x + Interval;
        places.emplace_back(node->GetNode(), p);
    }
    // One more position is drawn for the end of the row. An empty row therefore still takes two
    // draws and ends somewhere between 120 and 270.
    return GetRandomPosition(random, left, top).x;
}

void WorldRoutesExpertStableArea::UpdateLayout(ChartRandom& random) {
    if (!_isInit) return;
    std::vector<ExploreRegionNode*> cold, warm;
    for (ExploreRegionNode* node : _regions) {
        // The region is looked up just for known routes; unknown ones go to the warm row.
        const bool known = !RouteExtension::IsUnknownRoute(node->Route);
        (known && IsColdBiome(RouteExtension::Region(node->Route)->MajorBiome()) ? cold : warm).push_back(node);
    }
    std::vector<std::pair<Tarvish::Node*, Vector3>> places;
    // The cold row draws before the warm one. Swapping these two calls would move the islands of
    // both rows, even with the same seed.
    const float coldEnd = LocateNodes(random, cold, true, places);
    const float warmEnd = LocateNodes(random, warm, false, places);
    UIWidget& area = WidgetOf(*this);
    area.SetWidth(static_cast<int>(std::max(coldEnd, warmEnd)));
    area.ResetAnchors();
    // From the corner of the area's final width, so that the same layout puts every node in the same place.
    const Vector3 corner = BottomLeft(area);
    for (const auto& [node, p] : places) node->SetLocalPosition(corner + p);
}

void WorldRoutesExpertStableArea::ProcessRegionNode(const RegionNodeVisitor& visit) const {
    for (ExploreRegionNode* node : _regions) visit(node->GetNode(), node->Route.RegionId);
}

// Unknown routes are passed over before the comparison, so a placeholder island cannot be the
// answer.
Tarvish::Node* WorldRoutesExpertStableArea::FindRegionNode(Role role, Biome biome, int level) const {
    for (ExploreRegionNode* node : _regions) {
        if (RouteExtension::IsUnknownRoute(node->Route)) continue;
        if (RouteExtension::IsTargetRegion(node->Route, role, biome, level)) return node->GetNode();
    }
    return nullptr;
}

// Clicks on the current island do nothing. A known route opens its tooltip; an unknown island
// gives either the tooltip for unknown towns or, while the player is not ready for town routes, a
// short message naming the level needed.
void WorldRoutesExpertStableArea::OnNodeClick(ExploreRegionNode* node) {
    ExploreGroup* sailing = Sailing();
    if (!sailing || !node || node->Route.RegionId == GameManager::Region->Id) return;
    if (!node->Route.RegionId.empty() && !RouteExtension::IsUnknownRoute(node->Route))
        return sailing->ShowRouteInfoTooltip(node->Route, "");
    if (ExploreSystem::ReadyToUrbanExplore) return sailing->ShowUnknownUrbanInfoTooltip();
    // The level in the message is UrbanLevelNotice, not ExploreSystem::UrbanRoleLevel, which
    // splits the two unstable areas.
    UIManager::SystemMsg(_("{0} 레벨부터 항해가능한 섬입니다", UrbanLevelNotice), NoticeSeconds);
}

// ---- The unstable sea areas ----

int WorldRoutesUnstableArea::GetBiomeGridIndex(Biome biome) {
    // Gives the row counted from the bottom, such as 0 for Desert and 4 for SnowField, or -1 for a
    // biome that no row lists. Init leaves out areas with -1.
    const auto& grid = WorldRoutesViewer::BiomeGrid();
    for (int row = 0; row < BiomeRows; ++row)
        if (std::ranges::find(grid[row], biome) != grid[row].end()) return row;
    return -1;
}

// Builds one node for each template in the level range, once. A negative bound means no limit on
// that side. Nodes are grouped by biome row and stay for the life of the area; Set later just
// shows, hides and refreshes them.
void WorldRoutesUnstableArea::Init(int minLevel, int maxLevel) {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<WorldRoutesViewer>();
    _minLevel = minLevel;
    _maxLevel = maxLevel;
    _exploreAreaNodes.assign(BiomeRows, {});
    std::vector<std::pair<Biome, int>> riskySeen;
    for (const Yaml::RegionTemplate* area : MapSystem::Instance()->UnstableAreaList()) {
        if ((minLevel >= 0 && area->Level < minLevel) || (maxLevel >= 0 && area->Level > maxLevel)) continue;
        const Biome biome = area->MajorBiome();
        // Risky areas that share a biome and a level are shown as one node, made from the first in
        // the list. Two Risky Desert areas of level 10 give one node, while areas of other roles
        // each keep their own.
        if (area->Role == Role::Risky) {
            const std::pair<Biome, int> key{biome, area->Level};
            if (std::ranges::find(riskySeen, key) != riskySeen.end()) continue;
            riskySeen.push_back(key);
        }
        const int row = GetBiomeGridIndex(biome);
        if (row < 0) continue;
        Tarvish::Node* copy = _parent->AreaNodeBase().GetNode()->Clone(GetNode());
        // The copy is switched on explicitly, so it does not depend on whether the template is
        // active.
        copy->SetActive(true);
        auto* node = copy->Get<ExploreAreaNode>();
        node->Clicked.Add(this, &WorldRoutesUnstableArea::OnClickNode);
        node->Template = area;
        // A row keeps the order of the template list. UpdateLayout reads it as rising by level,
        // and a lower level listed after a higher one could be passed over and get no place.
        _exploreAreaNodes[row].push_back(node);
    }
}

// Counts hidden nodes too.
int WorldRoutesUnstableArea::NodeCount() const {
    int count = 0;
    for (const auto& row : _exploreAreaNodes) count += static_cast<int>(row.size());
    return count;
}

// Hidden nodes still take their column and their draws in UpdateLayout, so the Risky areas keep
// the same columns whether or not the others are shown.
void WorldRoutesUnstableArea::Set(bool riskyOnly) {
    for (const auto& row : _exploreAreaNodes) {
        for (const auto& node : row) {
            const bool shown = !riskyOnly || node->Template->Role == Role::Risky;
            node->GetNode()->SetActive(shown);
            if (shown) node->Set();
        }
    }
}

// Places the nodes level by level from left to right and by biome from bottom to top, then derives
// the area's width and the start of the shadow. The row spacing is a seventh of the height: at
// 700, the rows stand at 100 to 600.
void WorldRoutesUnstableArea::UpdateLayout(ChartRandom& random) {
    if (!_isInit) return;
    UIWidget& area = WidgetOf(*this);
    const float g = static_cast<float>(area.Height()) / (BiomeRows + 1);
    // Places from the corner; they are set once the area has its final width.
    const Vector2 origin(_xMargin, g);
    std::vector<std::pair<Tarvish::Node*, Vector2>> places;
    const int playerLevel = StatisticsSystem::Instance()->Level();
    _shadowOffset = 0;
    bool open = false;
    int previous = 0;
    int columns = 0;
    std::vector<bool> stagger;
    // Each pass handles the lowest level above the previous one and gives it a block of columns as
    // wide as its fullest row. With levels 5, 5, 10 in one row and 10 in another, level 5 takes
    // columns 0 and 1, level 10 takes column 2 in both rows, and columns ends at 3. Levels have to
    // be above 0, since next at 0 ends the loop.
    while (true) {
        int next = 0;
        for (const auto& row : _exploreAreaNodes) {
            const auto above =
                std::ranges::find_if(row, [&](const auto& node) { return node->Template->Level > previous; });
            if (above != row.end() && (next == 0 || (*above)->Template->Level < next)) next = (*above)->Template->Level;
        }
        if (next == 0) break;
        stagger.clear();
        int groupColumns = 0;
        for (int j = 0; j < BiomeRows; ++j) {
            int col = 0;
            for (const auto& node : _exploreAreaNodes[j]) {
                // Inside this loop, area means the node's template and hides the widget of the
                // same name.
                const Yaml::RegionTemplate& area = *node->Template;
                if (area.Level <= previous) continue;
                if (area.Level > next) break;
                Vector2 p((col + columns) * _xMargin, g * j);
                // A column starts with a random half-step shift and flips it at each further row,
                // so nodes above one another zigzag.
                if (col < static_cast<int>(stagger.size()))
                    stagger[col] = !stagger[col];
                else
                    stagger.push_back(random.Fraction() > 0.5);
                if (stagger[col]) p.x += _xMargin / 2;
                places.emplace_back(node->GetNode(), origin + p + WorldRoutesViewer::GetRandomPositionOffset(random));
                ++col;
                // Collects the leftmost column position of an area the player's level does not
                // reach yet, without the origin or jitter. Until one is found the offset stays 0.
                if (playerLevel < area.AvailableLevel)
                    _shadowOffset = _shadowOffset == 0 ? p.x : std::min(_shadowOffset, p.x);
                else
                    open = true;
            }
            groupColumns = std::max(groupColumns, col);
            // Cuts the shifts down to this row's length. After a row with one node, the next row
            // flips column 0 and draws new shifts for the columns beyond it.
            stagger.resize(col);
        }
        previous = next;
        columns += groupColumns;
    }
    // Three columns at a margin of 120 give a width of 540. The anchors are reset and the corner
    // read after this, because the corner depends on the final width.
    area.SetWidth(static_cast<int>((columns + 1.5f) * _xMargin));
    area.ResetAnchors();
    const Vector2 corner(BottomLeft(area));
    for (const auto& [node, p] : places) node->SetLocalPosition({corner + p, 0});
    // The offset ends as 0 if no area is open, as the full width if none is locked, and otherwise
    // as the start of the locked part. ApplyShadow relies on these three cases.
    if (!open)
        _shadowOffset = 0;
    else if (_shadowOffset == 0)
        _shadowOffset = static_cast<float>(area.Width());
}

// Biome::Invalid matches any biome. Nodes hidden by Set are found as well.
ExploreAreaNode* WorldRoutesUnstableArea::FindRoutesArea(Role role, Biome biome, int level) const {
    for (const auto& row : _exploreAreaNodes) {
        for (const auto& node : row) {
            const Yaml::RegionTemplate& area = *node->Template;
            if (area.Role == role && area.Level == level && (biome == Biome::Invalid || area.MajorBiome() == biome))
                return node.Get();
        }
    }
    return nullptr;
}

void WorldRoutesUnstableArea::OnClickNode(ExploreAreaNode* node) {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    if (ExploreGroup* sailing = Sailing(); sailing && node && node->Template)
        sailing->SelectUnstableArea(*node->Template);
}

// ---- The chart ----

const std::array<std::vector<Biome>, 6>& WorldRoutesViewer::BiomeGrid() {
    static const std::array<std::vector<Biome>, 6> grid{{
        {Biome::Desert},
        {Biome::TropicalForest, Biome::SwampMud},
        {Biome::Grassland},
        {Biome::TemperateForest},
        {Biome::Tundra, Biome::SnowField},
        {Biome::Volcanic},
    }};
    return grid;
}

// Takes two draws, x first, and maps each from 0..1 to -10..10, so 0.5 means no shift.
Vector2 WorldRoutesViewer::GetRandomPositionOffset(ChartRandom& random) {
    const float u1 = random.FractionF(), u2 = random.FractionF();
    return {Lerp(-RandomPositionOffset, RandomPositionOffset, u1),
            Lerp(-RandomPositionOffset, RandomPositionOffset, u2)};
}

// Turns off a selection effect left from the last time the chart was open.
void WorldRoutesViewer::OnEnable() {
    AnimationWidget::OnEnable();
    if (_selectingEffect) _selectingEffect->GetNode()->SetActive(false);
}

void WorldRoutesViewer::Show(float duration, float delay) {
    ChartFade::In(*this, duration, delay);
}

void WorldRoutesViewer::Hide(float duration) {
    ChartFade::Out(*this, duration);
}

float WorldRoutesViewer::ViewerHeight() const {
    return static_cast<float>(Widget()->Height());
}

void WorldRoutesViewer::Init() {
    if (std::exchange(_isInit, true)) return;
    for (const auto& widget : _scrollView->Widgets)
        if (widget) widget->GetNode()->SetActive(true);
    // The two ranges meet without overlap, so a template belongs to one of the unstable areas at
    // most.
    _beginnerUnstableArea->Init(-1, ExploreSystem::UrbanRoleLevel - 1);
    _expertUnstableArea->Init(ExploreSystem::UrbanRoleLevel, -1);
    _pointSprites.BaseObject = _pointSpriteBase.Get();
    _pointSprites.UseBase = true;
    _pointSprites.Init();
    _pointSprites.Clear();
    // The templates are hidden after the unstable areas have made their copies. The town area
    // copies the region template later, on its first Set.
    _regionNodebase->GetNode()->SetActive(false);
    _areaNodeBase->GetNode()->SetActive(false);
    _shadowSprite->Initialize(_background->IdentityHash());
}

// Shows the full chart. The stable areas are switched on again because SetArchipelagoOnly may have
// hidden them, and UpdateLayout skips inactive ones.
void WorldRoutesViewer::Set(bool resetScroll) {
    Init();
    if (_sharedRoutesInfo) _sharedRoutesInfo->Set(nullptr);
    _recentlyVisit->Set();
    // Cleared before the areas are filled, since filling the town area may claim the cursor
    // through SetCurrentCursor.
    _isValidCurrentCursor = false;
    _beginnerStableArea->GetNode()->SetActive(true);
    _expertStableArea->GetNode()->SetActive(true);
    _beginnerStableArea->Set();
    _beginnerUnstableArea->Set(false);
    _expertStableArea->Set();
    _expertUnstableArea->Set(false);
    _randomSeed = ChartRandom::Hash(GameManager::Region->Id);
    _resetViewerScroll = resetScroll;
    UpdateLayout();
    if (!_isValidCurrentCursor) _currentCursor->SetActive(false);
    RequestEstates();
}

// Shows just the Risky areas. The seed is the same as in Set, but the stable areas take no draws
// here, so the jitter of the unstable areas can differ between the two modes.
void WorldRoutesViewer::SetArchipelagoOnly(bool resetScroll) {
    Init();
    if (_sharedRoutesInfo) _sharedRoutesInfo->Set(PartySystem::Instance()->GetLeaderInfo());
    _recentlyVisit->Set();
    _currentCursor->SetActive(false);
    _beginnerStableArea->GetNode()->SetActive(false);
    _beginnerUnstableArea->Set(true);
    _expertStableArea->GetNode()->SetActive(false);
    _expertUnstableArea->Set(true);
    _randomSeed = ChartRandom::Hash(GameManager::Region->Id);
    _resetViewerScroll = resetScroll;
    UpdateLayout();
    _pointSprites.Clear();
}

// The second request starts from the reply to the first, so the icons are refreshed once both
// answers are stored.
void WorldRoutesViewer::RequestEstates() {
    EstateSystem::GetEstateLicenses({this, [this](const Messages::EstateLicenses& licenses) {
                                         _estateLicenses = licenses;
                                         EstateSystem::GetPersonalRegionInfo(
                                             {this, [this](const Messages::PersonalRegionInfo& info) {
                                                  _personalRegionInfo = info;
                                                  _beginnerStableArea->SetPersonal(info.PersonalRegion);
                                                  RefreshRegionPoint();
                                              }});
                                     }});
}

void WorldRoutesViewer::UpdateLayout() {
    const auto height = static_cast<int>(ViewerHeight());
    // Heights come first, because the areas compute their rows and margins from them.
    for (const auto& widget : _scrollView->Widgets)
        if (widget) widget->SetHeight(height);
    ChartRandom random(_randomSeed);
    if (_beginnerStableArea->GetNode()->IsActive()) _beginnerStableArea->UpdateLayout(random);
    _beginnerUnstableArea->UpdateLayout(random);
    if (_expertStableArea->GetNode()->IsActive()) _expertStableArea->UpdateLayout(random);
    _expertUnstableArea->UpdateLayout(random);
    // Needs the widths the areas have just set. The sunset overlay and the background then read
    // the content length and base position.
    _scrollView->Reposition(false, false);
    UpdateSunsetEffects();
    UpdateBackground();
    // The exchange stands first in the condition, so the scroll request is used up even when there
    // is no valid cursor to scroll to.
    if (std::exchange(_resetViewerScroll, false) && _isValidCurrentCursor) MoveScrollTo(_currentCursor->Position());
    ApplyShadow();
}

// Measures the shadow from the right end of the chart. With an expert width of 540 and an offset
// of 240, 300 units are dark; with nothing locked the result is 0. If nothing is open there and
// town routes are not ready, the shadow also covers the towns and the locked part of the beginner
// area: 540 + 500 + (900 - 600) gives 1340.
void WorldRoutesViewer::ApplyShadow() {
    const UIWidget& expert = WidgetOf(*_expertUnstableArea);
    const float offset = _expertUnstableArea->GetShadowOffset();
    float right = static_cast<float>(expert.Width());
    if (offset > 0) {
        right -= offset;
    } else if (!ExploreSystem::ReadyToUrbanExplore) {
        right += static_cast<float>(WidgetOf(*_expertStableArea).Width()) +
                 static_cast<float>(WidgetOf(*_beginnerUnstableArea).Width()) -
                 _beginnerUnstableArea->GetShadowOffset();
    }
    _shadowSprite->Set(LeftShadow, right);
}

void WorldRoutesViewer::UpdateBackground() {
    const Vector2 size(_scrollView->ContentsLength() + 16, ViewerHeight());
    const Vector2 base = _scrollView->GetBasePosition();
    // Both sheets get the same size and place, so the shadow's border pieces lie over those of the
    // chart.
    for (UIWidget* sheet : {static_cast<UIWidget*>(_background.Get()), static_cast<UIWidget*>(_shadowSprite.Get())}) {
        sheet->SetPivot(Pivot::Left);
        sheet->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        sheet->GetNode()->SetLocalPosition({base.x - _scrollView->Padding - 8, base.y, 0});
    }
}

void WorldRoutesViewer::UpdateSunsetEffects() {
    if (!_sunsetEffects || _scrollView->Widgets.empty()) return;
    const Vector2 base = _scrollView->GetBasePosition();
    // The clouds hang from the overlay's top left corner.
    _sunsetEffects->SetPivot(Pivot::TopLeft);
    _sunsetEffects->GetNode()->SetLocalPosition({base.x, base.y + ViewerHeight() / 2, 0});
    _sunsetEffects->SetDimensions(static_cast<int>(_scrollView->ContentsLength()), static_cast<int>(ViewerHeight()));
    _sunsetEffects->ResetAnchors();
    if (_sunsetClouds) _sunsetClouds->ArrangeRandomClouds();
}

// Projects the position on the scroll direction and takes off half the view to centre it. A node
// 2000 along in a view of 1200 scrolls to 1400.
void WorldRoutesViewer::MoveScrollTo(Vector3 worldPosition) {
    const Tarvish::Node* content = _scrollView->ScrollView().GetNode();
    const Vector2 local = Vector2(content->ToLocal(worldPosition)) - _scrollView->GetBasePosition();
    const float along = std::abs(glm::dot(local, _scrollView->Vector()));
    _scrollView->MoveTo(along - _scrollView->ViewLength() / 2, true, true);
}

// A null area, or one without a node, switches the effect off. Without an effect object the chart
// does not scroll either.
void WorldRoutesViewer::SelectExploreArea(const Yaml::RegionTemplate* area) {
    Tarvish::Node* node = area ? GetUnstableRoutesTransform(area->Role, area->MajorBiome(), area->Level) : nullptr;
    if (!_selectingEffect) return;
    if (!node) return _selectingEffect->GetNode()->SetActive(false);
    MoveScrollTo(node->Position());
    _selectingEffect->GetNode()->SetPosition(node->Position());
    _selectingEffect->GetNode()->SetActive(true);
    _selectingEffect->Play();
}

Tarvish::Node* WorldRoutesViewer::GetIslandTransform(Role role, Biome biome, int level) const {
    if (Tarvish::Node* node = _beginnerStableArea->FindRegionNode(role)) return node;
    return _expertStableArea->FindRegionNode(role, biome, level);
}

Tarvish::Node* WorldRoutesViewer::GetUnstableRoutesTransform(Role role, Biome biome, int level) const {
    if (auto* node = _beginnerUnstableArea->FindRoutesArea(role, biome, level)) return node->GetNode();
    auto* node = _expertUnstableArea->FindRoutesArea(role, biome, level);
    return node ? node->GetNode() : nullptr;
}

// The cursor becomes a child of the island's node, so it can be set before UpdateLayout and still
// follow the node to its place.
void WorldRoutesViewer::SetCurrentCursor(Tarvish::Node& node) {
    _currentCursor->SetParent(&node);
    _currentCursor->SetLocalPosition({});
    _currentCursor->SetActive(true);
    _isValidCurrentCursor = true;
}

// ---- Home and estate icons ----

void WorldRoutesViewer::RefreshRegionPoint() {
    _pointSprites.BeginLoad();
    const auto visit = [this](Tarvish::Node* node, const std::string& regionId) {
        int slot = 0;
        if (node && !regionId.empty()) AddRegionPoints(*node, regionId, slot);
    };
    _beginnerStableArea->ProcessRegionNode(visit);
    _expertStableArea->ProcessRegionNode(visit);
    _pointSprites.EndLoad();
}

// Icons take slots in a fixed order: home, personal estate, town estate, clan estate. An island
// with the home and a clan estate uses slots 0 and 1. The returning point stands in when no home
// point is set.
void WorldRoutesViewer::AddRegionPoints(Tarvish::Node& node, const std::string& regionId, int& slot) {
    const auto& points = MapSystem::Instance()->Points;
    const std::string& home = points.HomePoint ? points.HomePoint->Region.Id : points.ReturningPoint.Region.Id;
    if (regionId == home) DrawRegionPoint(node, "icon_map_home", slot++);
    const auto& personal = _personalRegionInfo.PersonalRegion;
    if (_personalRegionInfo.PersonalEstate && personal && personal->Region.Id == regionId)
        DrawRegionPoint(node, "icon_map_domain", slot++);
    if (_estateLicenses.UrbanEstate && _estateLicenses.UrbanEstate->RegionId == regionId)
        DrawRegionPoint(node, "icon_map_domain", slot++);
    if (_estateLicenses.ClanEstate && _estateLicenses.ClanEstate->RegionId == regionId)
        DrawRegionPoint(node, "icon_map_clan", slot++);
}

// Slots 0 to 3 lie at the upper left, upper right, lower left and lower right of PointCorner. A 20
// by 30 icon in slot 0 is centred at (30, 55), so its corner touches (40, 40).
void WorldRoutesViewer::DrawRegionPoint(Tarvish::Node& node, const std::string& spriteName, int slot) {
    static constexpr Vector2 Directions[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    if (slot < 0 || slot > 3) return;
    UISprite* icon = _pointSprites.GetNext();
    icon->SetSpriteName(spriteName);
    icon->MakePixelPerfect();
    icon->SetPivot(Pivot::Center);
    const Vector2 half(icon->Width() / 2.f, icon->Height() / 2.f);
    // The icon is not a child of the island's node, so the point goes through world space into the
    // space of the icon's own parent.
    const Vector3 world = node.ToWorld({PointCorner + Directions[slot] * half, 0});
    icon->GetNode()->SetLocalPosition(icon->GetNode()->Parent()->ToLocal(world));
}

} // namespace Tarvish

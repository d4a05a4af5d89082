/*
 * Fills the chart's nodes from the known routes, the islands and the party. A sea area boils its
 * routes down to one area type, and that type together with the main biome picks its colours,
 * sprites and turning decoration. Party updates come in later through SetMarkers, which leaves
 * those pictures as drawn. A sea area needs its Template before Set is called.
 */
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/screens/map/estate/EstateGroup.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/party/PartySystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/map/Regions.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/SeasonUtil.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenRotation.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ExploreAreaMissionMarker, _missionCompletedMarker, _missionMarker);
DEFINE_COMPONENT(ExploreAreaNode, _background, _decorationBg, _unstableMarker, _missionMarker);
DEFINE_COMPONENT(ExploreRegionNode, _regionSprite);
DEFINE_COMPONENT(ExplorePersonalNode, Position);

using L10N::T::_;
using Shared::Region::Role;
using AreaType = RoutesViewer::AreaType;
using MissionState = ExploreAreaMissionMarker::MissionState;

namespace {

constexpr float BigNameDrop = 20;

/// The red, green and blue move towards the other colour by its alpha; the alpha stays.
Color TowardsByAlpha(Color from, Color to) {
    // The weight is the alpha of the target: at 0.25 a red of 1 moving towards 0 becomes 0.75, and
    // at 0 nothing changes.
    const Color mixed = Lerp(from, to, to.a);
    return {mixed.r, mixed.g, mixed.b, from.a};
}

void SetSize(UISprite& sprite, Vector2 size) {
    // A size of zero both ways asks for the sprite's natural size; otherwise fractions are cut
    // off, so 40.8 becomes 40.
    if (size.x == 0 && size.y == 0)
        sprite.MakePixelPerfect();
    else
        sprite.SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
}

void AddMembers(ExploreNodeBase::Members& members, const std::string& regionId) {
    for (auto& member : PartySystem::Instance()->FindMembersInRegion(regionId)) members.push_back(std::move(member));
}

} // namespace

// ---- The mission mark ----

void ExploreAreaMissionMarker::TrySetState(MissionState state) {
    // The states rank Completed, NotInProgress, InProgress, so one route in progress decides for
    // the whole area, and Completed stays only when no route reports anything higher.
    if (state > _missionState) _missionState = state;
}

void ExploreAreaMissionMarker::Show() {
    const bool inProgress = _missionState == MissionState::InProgress;
    if (_missionCompletedMarker) _missionCompletedMarker->SetActive(_missionState == MissionState::Completed);
    if (_missionMarker) {
        _missionMarker->GetNode()->SetActive(inProgress);
        if (inProgress) _missionMarker->Play();
    }
}

// ---- A sea area ----

void ExploreAreaNode::SetMarkers() {
    // A party update can arrive before the routes or the Template are there, and the method called
    // here dereferences Template without a test.
    if (ExploreSystem::Instance()->HasRoutes() && Template) SetMarkersAndGetAreaType();
}

void ExploreAreaNode::Set() {
    SetIconsAndBackground(SetMarkersAndGetAreaType());
}

// Sums up the area's routes, updates the marks and the label on the way, and returns the type that
// SetIconsAndBackground needs.
AreaType ExploreAreaNode::SetMarkersAndGetAreaType() {
    const Yaml::RegionTemplate& area = *Template;
    const ExploreSystem& explore = *ExploreSystem::Instance();
    const int level = StatisticsSystem::Instance()->Level();
    // TrySetState can only raise the state, so without the reset the result of the last refresh
    // would linger.
    if (_missionMarker) _missionMarker->ResetState();
    Members members;
    bool isNew = false, unstable = false, epic = false;
    std::string title;
    AreaType type{};
    if (area.Role == Role::Outpost) {
        title = _("{0} 무법섬 해역", area.ApparentClimate.ToString());
        const auto* routes = explore.GetOutpostRoute(area);
        if (!routes || routes->empty()) {
            // With no route, the player's level tells the cases apart: at level 9 with an
            // AvailableLevel of 10 the area is locked, at 10 it is unlinked.
            type = level < area.AvailableLevel ? AreaType::OutpostLock : AreaType::OutpostUnlink;
        } else {
            for (const auto& route : *routes) {
                AddMembers(members, route.RegionId);
                isNew = isNew || RouteExtension::Region(route)->IsNew();
            }
            type = AreaType::Outpost;
        }
    } else {
        // Holds until one route has both known islands and included routes, so an area without
        // routes stays unknown.
        bool unknown = true;
        for (const auto& route : explore.GetArchipelagoRoutes(area.Level, area.MajorBiome())) {
            // Read before the continue below, so archipelagos still unknown count for the unstable
            // and epic marks too.
            unstable = unstable || route.UnstableFactor > 1;
            epic = epic || !route.EpicRegionId.value_or("").empty();
            const auto& regions = explore.GetArchipelago(route.ArchipelagoId.value_or("")).IncludedRegions;
            if (regions.empty() || !route.IncludedRoutes || route.IncludedRoutes->empty()) {
                // An archipelago not yet found keeps the area from showing as Completed.
                if (_missionMarker) _missionMarker->TrySetState(MissionState::NotInProgress);
                continue;
            }
            unknown = false;
            // Each island counts for 100. Two islands, neither of them new, make a total of 200:
            // progress of 100 and 100 is Completed, 0 and 0 is NotInProgress, 100 and 30 is
            // InProgress.
            const int total = static_cast<int>(regions.size()) * 100;
            int sum = 0;
            for (const auto& region : regions) {
                AddMembers(members, region.Id);
                sum += region.Progess;
                if (explore.GetRegion(region.Id)->IsNew()) {
                    isNew = true;
                    break;
                }
            }
            if (_missionMarker) {
                _missionMarker->TrySetState(sum == 0       ? MissionState::NotInProgress
                                            : sum == total ? MissionState::Completed
                                                           : MissionState::InProgress);
            }
        }
        title = _("{0} 해역", area.ApparentClimate.ToString());
        // Unknown is tested first, so an area with nothing found shows as unknown even when the
        // level is too low as well.
        type = unknown ? AreaType::RiskyUnknown : level < area.AvailableLevel ? AreaType::RiskyLock : AreaType::Risky;
    }
    if (_missionMarker) _missionMarker->Show();
    if (_newMarker) _newMarker->SetActive(isNew);
    // An epic island takes precedence: its emblem replaces the unstable mark.
    if (_unstableMarker) _unstableMarker->SetActive(unstable && !epic);
    if (_storyEmblem) _storyEmblem->SetActive(epic);
    ShowPartyMembersMarker(&members);
    if (_nameLabel) _nameLabel->SetText(Concat(title, "\n", LocalizeUtil::FormatLevel(area.Level)));
    SeasonUtil::SetSmallIcon(_seasonEmblem.Get(), area.Season);
    _lastType = type;
    return type;
}

void ExploreAreaNode::SetIconsAndBackground(AreaType type) {
    const auto& biome = RoutesViewer::BiomeLayouts.Get(Template->MajorBiome());
    const auto& look = RoutesViewer::TypeLayouts.Get(type);
    if (_biomeSprite) {
        (look.Sprite.Sprite.empty() ? biome.Sprite : look.Sprite).Set(*_biomeSprite);
        _biomeSprite->SetColor(TowardsByAlpha(_biomeSprite->GetColor(), look.SpriteColor));
        SetSize(*_biomeSprite, look.SpriteSize);
    }
    // A type colour with any opacity overrides the biome's. The result then shifts towards
    // SpriteBgColor by that colour's alpha, but keeps the alpha of the base.
    const Color base = look.Color.a > 0 ? look.Color : biome.Color;
    const Color ground = Lerp(base, look.SpriteBgColor, look.SpriteBgColor.a);
    _background->SetColor({ground.r, ground.g, ground.b, base.a});
    look.Background.Set(*_decorationBg);
    SetSize(*_decorationBg, look.BackgroundSize);
    Node* decoration = _decorationBg->GetNode();
    decoration->SetLocalPosition({look.BackgroundOffset, 0});
    if (look.BackgroundRotateSpeed > 0) {
        // The speed is in turns per unit of time, so 0.25 gives a turn that lasts 4. The test
        // above also keeps zero out of the division.
        auto* turn = TweenRotation::Begin(decoration, 1 / look.BackgroundRotateSpeed, {0, 0, -360});
        turn->From = {0, 0, 0};
        turn->Style = TweenStyle::Loop;
        // Starting at a random point keeps the decorations of different areas from turning in
        // step.
        turn->SetFactor(Random::Value());
    } else if (auto* turn = decoration->Get<TweenRotation>()) {
        // The same node may have turned under an earlier type, so the tween is stopped and the
        // tilt it left is undone.
        turn->SetEnabled(false);
        decoration->SetLocalRotation({});
    }
}

// ---- A stable island ----

void ExploreRegionNode::Init() {
    // The base position is taken once, before any drop. Taken again after a big island had moved
    // the label by 20, it would make the next drop start 20 too low.
    if (std::exchange(_isInit, true)) return;
    if (_nameLabel) _baseNamePosition = _nameLabel->GetNode()->LocalPosition();
}

void ExploreRegionNode::Set(const Messages::Route& route, const BigFilter& filter) {
    Route = route;
    _Set(*RouteExtension::Region(route), filter);
}

void ExploreRegionNode::SetCurrent() {
    Route = {.RegionId = GameManager::Region->Id};
    _Set(*GameManager::Region, {});
}

void ExploreRegionNode::_Set(const Region& island, const BigFilter& filter) {
    Init();
    if (_nameLabel)
        _nameLabel->SetText(
            Trimmed(Concat(EscapeMarkup(island.Name), "\n", LocalizeUtil::FormatLevel(island.Level()))));
    const auto& look = RoutesViewer::BiomeLayout(island.MajorBiome());
    // An empty filter tests false, so for SetCurrent it is the matching id that makes the island
    // big.
    const bool big = (filter && filter(island)) || island.Id == GameManager::Region->Id;
    if (_nameLabel) _nameLabel->GetNode()->SetLocalPosition(_baseNamePosition - Vector3(0, big ? BigNameDrop : 0, 0));
    _regionSprite->SetSpriteName(big ? "explore_map_myisland" : "explore_map_island");
    _regionSprite->MakePixelPerfect();
    _regionSprite->SetColor(look.Color);
    if (_biomeSprite) look.Sprite.Set(*_biomeSprite);
    const auto* area = island.Template();
    SeasonUtil::SetSmallIcon(_seasonEmblem.Get(), area ? area->Season : "");
    if (_newMarker) _newMarker->SetActive(island.IsNew());
    if (_storyEmblem) _storyEmblem->SetActive(false);
}

void ExploreRegionNode::SetUnknown() {
    Init();
    if (_nameLabel) {
        _nameLabel->SetText(ExploreSystem::ReadyToUrbanExplore ? _("발견가능") : "");
        // The node may have shown a big island before, whose label sat lower.
        _nameLabel->GetNode()->SetLocalPosition(_baseNamePosition);
    }
    const auto& look = RoutesViewer::BiomeLayout(Shared::Region::Biome::Invalid);
    _regionSprite->SetSpriteName("explore_map_island");
    _regionSprite->MakePixelPerfect();
    _regionSprite->SetColor(look.Color);
    if (_biomeSprite) look.Sprite.Set(*_biomeSprite);
    SeasonUtil::SetSmallIcon(_seasonEmblem.Get(), "");
    if (_newMarker) _newMarker->SetActive(false);
    if (_storyEmblem) _storyEmblem->SetActive(false);
}

void ExploreRegionNode::SetMarkers() {
    if (RouteExtension::IsUnknownRoute(Route)) return;
    const auto members = PartySystem::Instance()->FindMembersInRegion(Route.RegionId);
    ShowPartyMembersMarker(&members);
}

// ---- The personal island ----

void ExplorePersonalNode::OnAwake() {
    // The base call connects the pointer click to Clicked; the handler added next depends on it.
    ExploreNode::OnAwake();
    Clicked.Add(this, &ExplorePersonalNode::OnClick);
}

void ExplorePersonalNode::SetEmpty() {
    // The empty id is the sign of no island: OnClick then opens the estate screen and SetMarkers
    // does nothing.
    ActivatedRegionId.clear();
    if (_newMarker) _newMarker->SetActive(true);
    if (_nameLabel) _nameLabel->SetText(_("선언 가능!"));
}

void ExplorePersonalNode::Set(const Messages::Region& island) {
    ActivatedRegionId = island.Id;
    if (_newMarker) _newMarker->SetActive(false);
    const auto* area = Yaml::RegionTemplateDict::Get(island.TemplateId);
    const std::string level = area ? LocalizeUtil::FormatLevel(area->Level) : "";
    auto region = std::make_shared<const Region>(island);
    if (_nameLabel) _nameLabel->SetText(Concat(_("{0}의 섬", EscapeMarkup(region->Name)), "\n", level));
    // The label is written first because the pointer is moved away here.
    ExploreSystem::Instance()->AddRegion(std::move(region));
    SetMarkers();
}

void ExplorePersonalNode::OnClick() {
    if (ActivatedRegionId.empty()) {
        // No personal island yet: the estate screen's personal tab offers the choice of one.
        if (auto* estates = UIManager::FindScript<EstateGroup>()) estates->Open(EstateGroup::Menu::Personal);
        return;
    }
    if (auto* sailing = UIManager::FindScript<ExploreGroup>())
        sailing->ShowRouteInfoTooltip({.RegionId = ActivatedRegionId}, "");
}

void ExplorePersonalNode::SetMarkers() {
    if (ActivatedRegionId.empty()) return;
    const auto members = PartySystem::Instance()->FindMembersInRegion(ActivatedRegionId);
    ShowPartyMembersMarker(&members);
}

} // namespace Tarvish

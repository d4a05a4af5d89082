/*
 * Fills a sideways pager with the archipelago pages of a sea area and keeps the marker bar,
 * arrows, discovery panel and warning in step with it. Set builds pages and markers in one order,
 * so an index means the same archipelago in both, and then forgets the page in view. From there
 * OnUpdate takes over: FollowDrag reads the scroll offset, blends the markers and, once the
 * nearest page changes, refreshes the panel and the warning. Arrow clicks just move the scroll and
 * rely on that same path. The island nodes draw one island as known, empty, unknown or locked.
 */
#include "ui/screens/map/sailing/UnstableRoutesViewer.h"
#include "ui/screens/map/ExploreReward.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "data/islands/Archipelagos.h"
#include "data/islands/RegionTemplates.h"
#include "data/progress/Pioneer.h"
#include "data/progress/Quests.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/party/PartySystem.h"
#include "ui/framework/controls/scrolling/CenterFixedScrollBar.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/sprites/UIMaskedSprite.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/screens/archipelago/Archipelago.h"
#include "ui/screens/archipelago/ArchipelagoDiscoveryInfos.h"
#include "ui/screens/map/SeasonUtil.h"
#include "ui/screens/map/sailing/ChartFade.h"
#include "ui/screens/map/sailing/ChartRandom.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/map/sailing/RoutesViewerBackground.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(UnstableFactorNode, _tweener, _label, _unstableIcon, _background, _lockIcon, _missionIcon);
DEFINE_COMPONENT(UnstableRegionNode, _regionSprite, _coOpSprite, _coOpInfo, _topMarkers, _missionStateMarker,
                 _warpSiloSprite);
DEFINE_COMPONENT(UnstableRoutesViewer, _prev, _next, _background, _discoverInfo, _restrictionWarning,
                 _restrctionWarningLabel, _scroll, _unstableFactorParent, _unstableFactorScrollBar, _unstableLabel,
                 Selected, Deselected);

using L10N::T::_;
using Shared::Region::Biome;
using Shared::Region::Role;

namespace {

constexpr Color SiloBiomeColor{108.f / 255, 44.f / 255, 19.f / 255, 200.f / 255};
constexpr Color SiloIslandColor{169.f / 255, 88.f / 255, 57.f / 255, 1};
constexpr float WarningFade = 0.25f;

// A met condition stays in the list, wrapped in strike-through markup: "abc" becomes "[s]abc[/s]",
// while an unmet one is returned as it is.
std::string StruckWhenMet(const std::string& line, bool met) {
    return met ? Concat("[s]", line, "[/s]") : line;
}

} // namespace

// ---- A marker of the bar ----

UnstableFactorNode::Shape UnstableFactorNode::Shape::Lerp(const Shape& a, const Shape& b, float t) {
    // FollowDrag passes a distance in pages, which exceeds 1 for far markers; the clamp leaves
    // those at exactly b. The sizes are cut to whole numbers, so halfway from 24 to 31 gives 27.
    t = Clamp01(t);
    return {static_cast<int>(Tarvish::Lerp(static_cast<float>(a.FontSize), static_cast<float>(b.FontSize), t)),
            static_cast<int>(Tarvish::Lerp(static_cast<float>(a.BgIconSize), static_cast<float>(b.BgIconSize), t)),
            Tarvish::Lerp(a.BgIconColor, b.BgIconColor, t)};
}

// No separate flag is kept: the lock icon's active state is what IsLocked reads back. When locked,
// the label is hidden with its former text still in it.
void UnstableFactorNode::Set(const std::optional<std::string>& factor) {
    const bool locked = !factor || factor->empty();
    _lockIcon->SetActive(locked);
    _label->GetNode()->SetActive(!locked);
    if (!locked) _label->SetText(*factor);
}

bool UnstableFactorNode::IsLocked() const {
    return _lockIcon->IsActiveSelf();
}

void UnstableFactorNode::SetEffect(bool on) {
    if (_unstableIcon) _unstableIcon->SetActive(on);
    if (!_tweener) return;
    if (on) {
        _tweener->Play();
    } else {
        // Rewinding before the stop leaves the marker at the start of its tween rather than frozen
        // partway through.
        _tweener->ResetToFirst();
        _tweener->Stop();
    }
}

void UnstableFactorNode::SetShape(const Shape& shape) {
    _label->SetFontSize(shape.FontSize);
    _background->SetDimensions(shape.BgIconSize, shape.BgIconSize);
    _background->SetColor(shape.BgIconColor);
}

void UnstableFactorNode::SetMission(bool on) {
    if (_missionIcon) _missionIcon->SetActive(on);
}

// ---- An island of a page ----

void UnstableRegionNode::Set(const Messages::Route& route, bool hasMission, const std::string& coOpIcon, bool isFirst,
                             ChartRandom* random, bool isStory, bool isSilo) {
    IsLocked = false;
    SetCoOp(coOpIcon);
    // Has to be stored before SetMarkers runs below, since that looks up party members by
    // Route.RegionId.
    Route = route;
    const auto island = RouteExtension::Region(route);
    if (_nameLabel)
        _nameLabel->SetText(
            Trimmed(Concat(EscapeMarkup(island->Name), "\n", LocalizeUtil::FormatLevel(island->Level()))));
    const auto& look = RoutesViewer::BiomeLayouts.Get(island->MajorBiome());
    // A silo has a fixed picture and fixed colours and takes no number from the random source, so
    // it does not use up a draw that the next island would get.
    if (isSilo) {
        if (_biomeSprite) {
            _biomeSprite->SetSpriteName("img_unstable_index");
            _biomeSprite->SetColor(SiloBiomeColor);
        }
        _regionSprite->SetSpriteName(BigIslandIconNames[0]);
        _regionSprite->SetColor(SiloIslandColor);
    } else {
        if (_biomeSprite) look.Sprite.Set(*_biomeSprite);
        std::string_view picture = UnknownIslandIconName;
        // One draw is made per island: the first island picks among the 3 big pictures, the others
        // among the 5 small ones. Without a random source the unknown picture stays.
        if (random)
            picture = isFirst ? BigIslandIconNames[random->Whole(static_cast<int>(BigIslandIconNames.size()))]
                              : SmallIslandIconNames[random->Whole(static_cast<int>(SmallIslandIconNames.size()))];
        _regionSprite->SetSpriteName(picture);
        _regionSprite->SetColor(look.Color);
    }
    // The sprites are sized after their names are set, because the pixel-perfect size depends on
    // the picture shown.
    if (_biomeSprite) _biomeSprite->MakePixelPerfect();
    _regionSprite->MakePixelPerfect();
    SetMarkers();
    const auto* area = island->Template();
    SeasonUtil::SetSmallIcon(_seasonEmblem.Get(), area ? area->Season : "");
    if (_newMarker) _newMarker->SetActive(island->IsNew());
    if (_storyEmblem) _storyEmblem->SetActive(isStory);
    if (_warpSiloSprite) _warpSiloSprite->SetActive(isSilo);
    // Goes last because it also lays out the top markers again, by which time the emblems above
    // have been switched on or off.
    SetMissionStateMarker(hasMission);
}

// Shared ending of the empty, unknown and locked states: it paints the island and turns off each
// emblem and the member list that an earlier Set may have left on. The biome sprite is just
// resized here, so callers give it its look first.
void UnstableRegionNode::SetDefault(std::string_view islandSprite, Color islandColor) {
    if (_biomeSprite) _biomeSprite->MakePixelPerfect();
    _regionSprite->SetColor(islandColor);
    _regionSprite->SetSpriteName(islandSprite);
    _regionSprite->MakePixelPerfect();
    SeasonUtil::SetSmallIcon(_seasonEmblem.Get(), "");
    if (_newMarker) _newMarker->SetActive(false);
    if (_storyEmblem) _storyEmblem->SetActive(false);
    if (_warpSiloSprite) _warpSiloSprite->SetActive(false);
    if (_missionStateMarker) _missionStateMarker->SetActive(false);
    if (_memberListParent) _memberListParent->GetNode()->SetActive(false);
}

// Clears the route too, so a later SetMarkers call finds no region id and returns without asking
// for party members.
void UnstableRegionNode::SetEmpty() {
    IsLocked = false;
    Route = {};
    SetCoOp("");
    const auto& invalid = RoutesViewer::BiomeLayouts.Get(Biome::Invalid);
    if (_nameLabel) _nameLabel->SetText("");
    if (_biomeSprite) {
        _biomeSprite->SetSpriteName("");
        _biomeSprite->SetColor(invalid.Sprite.Color);
    }
    SetDefault(UnknownIslandIconName, invalid.Color);
}

// Differs from SetEmpty in what is shown: the name label carries a caption, and the biome sprite
// gets the complete look of the invalid biome instead of its colour alone.
void UnstableRegionNode::SetUnknown() {
    IsLocked = false;
    Route = {};
    SetCoOp("");
    const auto& invalid = RoutesViewer::BiomeLayouts.Get(Biome::Invalid);
    if (_nameLabel) _nameLabel->SetText(_("발견가능"));
    if (_biomeSprite) invalid.Sprite.Set(*_biomeSprite);
    SetDefault(UnknownIslandIconName, invalid.Color);
}

void UnstableRegionNode::SetLocked(const std::string& coOpIcon, ChartRandom* random) {
    IsLocked = true;
    const auto& invalid = RoutesViewer::BiomeLayouts.Get(Biome::Invalid);
    if (_nameLabel) _nameLabel->SetText("???");
    if (_biomeSprite) invalid.Sprite.Set(*_biomeSprite);
    const int count = static_cast<int>(SmallIslandIconNames.size());
    // With a random source the picture follows that source's sequence; without one, any of the
    // small pictures may come up on each call. The result indexes SmallIslandIconNames, so it must
    // stay within 0 to 4.
    const int pick = random ? random->Whole(count) : Random::Range(0, count);
    SetDefault(SmallIslandIconNames[pick], invalid.Color);
    SetCoOp(coOpIcon);
}

// An empty name hides the whole co-op block and leaves the old picture in the hidden sprite.
// Otherwise the block is shown even when there is no sprite to fill.
void UnstableRegionNode::SetCoOp(const std::string& spriteName) {
    if (!_coOpInfo) return;
    _coOpInfo->SetActive(!spriteName.empty());
    if (spriteName.empty() || !_coOpSprite) return;
    _coOpSprite->SetSpriteName(spriteName);
    _coOpSprite->SetMaskedSprite("target_masking_bg");
}

void UnstableRegionNode::SetMissionStateMarker(bool on) {
    if (_missionStateMarker) _missionStateMarker->SetActive(on);
    RelayoutMarkers();
}

// Can be called again on its own to refresh the party members of the route already held; it does
// nothing while the node has no region.
void UnstableRegionNode::SetMarkers() {
    if (Route.RegionId.empty()) return;
    const auto members = PartySystem::Instance()->FindMembersInRegion(Route.RegionId);
    ShowPartyMembersMarker(&members);
    RelayoutMarkers();
}

void UnstableRegionNode::RelayoutMarkers() {
    if (_topMarkers) _topMarkers->UpdateLayout();
}

// ---- The chart ----

void UnstableRoutesViewer::OnAwake() {
    AnimationWidget::OnAwake();
    // Starts the panel hidden, in agreement with _wasRestrictionArea being false, so the first
    // locked page counts as a change and fades it in.
    _restrictionWarning->SetActive(false);
    _scroll->Nodes.UseBase = false;
    _unstableLabel->SetText(Concat(_("[i]불안정 지수[/i]"), "[icon=icon_question_big]"));
    PointerEvents::Get(_unstableLabel->GetNode())->Clicked.Add(this, [](Node* caption) {
        if (caption) ShowUnstableFactorTooltip(*caption);
    });
    PointerEvents::Get(_prev.Get())->Clicked.Add(this, [this] { MovePage(-1); });
    PointerEvents::Get(_next.Get())->Clicked.Add(this, [this] { MovePage(1); });
}

void UnstableRoutesViewer::Show(float duration, float delay) {
    ChartFade::In(*this, duration, delay);
}

void UnstableRoutesViewer::Hide(float duration) {
    ChartFade::Out(*this, duration);
}

// Rebuilds the chart for an area and reopens it at the page last in view, or at the first if there
// was none. The panel and warning for that page are not filled here but by the next FollowDrag.
void UnstableRoutesViewer::Set(const Yaml::RegionTemplate& area) {
    const ExploreSystem& explore = *ExploreSystem::Instance();
    bool showBar = false;
    if (area.Role == Role::Outpost) {
        _scroll->Nodes.Set(1);
        const auto* routes = explore.GetOutpostRoute(area);
        // An outpost without a known route still gets its page, built from an empty route list.
        _scroll->Nodes[0]->Get<Archipelago>()->SetRegion(area, routes ? *routes : std::vector<Messages::Route>{});
        // The marker list is emptied along with the bar, so FollowDrag has no markers left to
        // reshape for an outpost.
        _unstableFactors.clear();
        _unstableFactorScrollBar->Nodes.Clear();
    } else {
        auto routes = explore.GetArchipelagoRoutes(area.Level, area.MajorBiome());
        // Ascending by unstable factor; archipelagos with equal factors keep the order in which
        // ExploreSystem returned them.
        std::ranges::stable_sort(routes, {}, &Messages::ArchipelagoRoute::UnstableFactor);
        _scroll->Nodes.BeginLoad();
        _unstableFactorScrollBar->Nodes.BeginLoad();
        _unstableFactors.clear();
        const int selected = std::max(_prevIndex, 0);
        for (const auto& route : routes) {
            Archipelago* page = _scroll->Nodes.GetNext()->Get<Archipelago>();
            page->SetArchipelago(route);
            auto* marker = _unstableFactorScrollBar->Nodes.GetNext()->Get<UnstableFactorNode>();
            _unstableFactors.push_back(marker);
            marker->Set(ArchipelagoRouteExtension::IsAllConditionSatisfied(route)
                            ? std::optional(std::to_string(route.UnstableFactor))
                            : std::nullopt);
            // The marker has already been pushed, so its index is the size less one: at the third
            // route the size is 3 and the index 2, the same as its page.
            const bool isSelected = static_cast<int>(_unstableFactors.size()) - 1 == selected;
            marker->SetShape(isSelected ? Selected : Deselected);
            marker->SetEffect(isSelected);
            marker->SetMission(page->HasAnyMission());
        }
        _scroll->Nodes.EndLoad();
        _unstableFactorScrollBar->Nodes.EndLoad();
        _unstableFactorScrollBar->UpdateLayout();
        // A bar with a single marker would offer no choice, so it is shown from two archipelagos
        // up.
        showBar = routes.size() > 1;
    }
    _scroll->ResetPosition();
    _scroll->MoveToNode(std::max(_prevIndex, 0), true, true);
    // No real offset is near this value, so the next FollowDrag cannot take the early return for
    // an unmoved scroll.
    _prevOffsetRatio = -std::numeric_limits<float>::max();
    // Must come after the two reads of _prevIndex above, which restore the page. At -1 the next
    // FollowDrag sees a page change even if the same index comes up again.
    _prevIndex = -1;
    const int pages = _scroll->Nodes.Count();
    _background->SetCompass(pages == 1);
    _scroll->ScrollView().SetEnabled(pages > 1);
    _unstableFactorParent->SetActive(showBar);
    _discoverInfo->SetSubject(area.ApparentClimate.ToString(), area.Level);
    // FollowDrag returns early when there are no pages and would leave the arrows as they were, so
    // they are put away here. With more pages it sets them itself.
    if (pages <= 1) {
        _prev->SetActive(false);
        _next->SetActive(false);
    }
}

void UnstableRoutesViewer::OnUpdate() {
    FollowDrag();
}

// The offset is measured in pages: at 1.3, marker 1 is 0.3 of the way from Selected to Deselected,
// marker 2 is 0.7 of the way and marker 0 is fully Deselected. The blend runs on each movement,
// the costlier page refresh below just when the nearest page changes.
void UnstableRoutesViewer::FollowDrag() {
    const int pages = _scroll->Nodes.Count();
    if (pages == 0) return;
    const float ratio = _scroll->OffsetRatio();
    if (std::abs(ratio - _prevOffsetRatio) < 1e-5f) return;
    _prevOffsetRatio = ratio;
    for (std::size_t index = 0; index < _unstableFactors.size(); ++index) {
        if (_unstableFactors[index])
            _unstableFactors[index]->SetShape(
                UnstableFactorNode::Shape::Lerp(Selected, Deselected, std::abs(ratio - static_cast<float>(index))));
    }
    // Rounds to the nearest page, with exact halves going to the even one by default: 0.5 gives 0
    // and 1.5 gives 2. The clamp covers a drag pulled past either end.
    const int index = std::clamp(static_cast<int>(std::nearbyint(ratio)), 0, pages - 1);
    if (index == _prevIndex) return;
    // After Set there is no previous page, so there is no marker to switch off.
    if (_prevIndex >= 0) SetUnstableFactorNodeEffect(_prevIndex, false);
    SetUnstableFactorNodeEffect(index, true);
    _prevIndex = index;
    _prev->SetActive(index > 0);
    _next->SetActive(index < pages - 1);
    const Messages::ArchipelagoRoute route = _scroll->Nodes[index]->Get<Archipelago>()->ArchipelagoRoute();
    SetDiscoverInfo(route, pages != 1);
    SetRestrictionWarning(route);
}

// Moves the scroll and nothing else; FollowDrag notices the new offset and updates the rest. It
// also hides the arrow that has no neighbouring page, which keeps the target in range.
void UnstableRoutesViewer::MovePage(int step) {
    _scroll->MoveToNode(_prevIndex + step, false, true);
}

Node* UnstableRoutesViewer::GetIslandTransform() const {
    // Takes the page the scroll is heading for, which during a move can differ from the page in
    // view.
    const int index = _scroll->GetGoalNodeIndex();
    if (index < 0 || index >= _scroll->Nodes.Count()) return nullptr;
    return _scroll->Nodes[index]->Get<Archipelago>()->GetIslandTransform();
}

void UnstableRoutesViewer::SetUnstableFactorNodeEffect(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(_unstableFactors.size()) && _unstableFactors[index])
        _unstableFactors[index]->SetEffect(on);
}

void UnstableRoutesViewer::SetDiscoverInfo(const Messages::ArchipelagoRoute& route, bool factorVisible) {
    // Stays unset when the route carries no list of islands, which the panel can tell apart from a
    // list that came out empty because its islands were unknown or had no template.
    std::optional<std::vector<const Yaml::RegionTemplate*>> templates;
    if (route.IncludedRoutes) {
        auto& list = templates.emplace();
        for (const auto& included : *route.IncludedRoutes) {
            const auto island = RouteExtension::Region(included);
            if (island == Region::UnknownRegion()) continue;
            if (const auto* area = island->Template()) list.push_back(area);
        }
    }
    _discoverInfo->Set(templates, route, factorVisible);
}

void UnstableRoutesViewer::SetRestrictionWarning(const Messages::ArchipelagoRoute& route) {
    const bool ok = ArchipelagoRouteExtension::IsAllConditionSatisfied(route);
    auto* fade = AnimationWidget::Get(_restrictionWarning.Get(), WarningFade, 0, true);
    // Fades run just on a change between open and locked. Going from one locked page to another
    // swaps the text and leaves the panel standing.
    if (_wasRestrictionArea && ok && fade) {
        fade->SetAlpha(0);
    } else if (!_wasRestrictionArea && !ok && fade) {
        // Clear at once first, which also puts the panel away: it is shown again to fade in from there.
        fade->SetAlpha(0, false);
        _restrictionWarning->SetActive(true);
        fade->SetAlpha(1);
    }
    _wasRestrictionArea = !ok;
    // Leaves the old lines in the label, so they remain readable while the panel fades out.
    if (ok) return;

    std::vector<std::string> lines;
    // An epic route skips the grade, resistance and previous-factor conditions; a prerequisite
    // quest is listed for both kinds.
    if (!route.IsEpic) {
        const auto* pioneer = Yaml::Pioneer::Instance();
        if (const int grade = pioneer ? pioneer->GetAcceptableGrade(route.UnstableFactor) : 0; grade > 0) {
            lines.push_back(StruckWhenMet(_("<em>개인섬 개척도 {0}</em> 달성", grade),
                                          ArchipelagoRouteExtension::IsPioneerGradeSatisfied(route)));
        }
        if (const int level = ArchipelagoRouteExtension::RequiredResistanceLevel(route.UnstableFactor); level > 0) {
            // Named when the constants are not loaded or list no resistance for this biome.
            auto ability = Shared::Ability::Derived::MaxHealth;
            if (const auto* constants = Yaml::Constants::Instance()) {
                const auto& byBiome = constants->Resistance.TypeByBiome;
                if (const auto found = byBiome.find(route.Biome); found != byBiome.end()) ability = found->second;
            }
            lines.push_back(StruckWhenMet(
                _("<em>신체 {0} {1}</em> 달성", L10N::T::GetName(ability), LocalizeUtil::FormatLevel(level)),
                ArchipelagoRouteExtension::IsResistanceLevelSatisfied(route)));
        }
        // Each factor above 1 asks for the one before it: factor 3 lists the mission of factor 2,
        // and factor 1 lists none.
        if (route.UnstableFactor > 1) {
            lines.push_back(StruckWhenMet(_("<em>개척 임무({0})</em> 완료", route.UnstableFactor - 1),
                                          ArchipelagoRouteExtension::IsClearedUnstableFactorSatisfied(route)));
        }
    }
    if (route.PrerequisiteQuest) {
        // A quest id that is not found in the quest data adds no line, as there is no title to
        // print.
        if (const auto* quest = Yaml::QuestsYml::Get(route.PrerequisiteQuest->first)) {
            lines.push_back(StruckWhenMet(_("<em>선행 퀘스트 `{0}`</em> 완료", quest->Subject.ToString()),
                                          ArchipelagoRouteExtension::IsPrerequisiteQuestFinished(route)));
        }
    }
    _restrctionWarningLabel->SetText(Strings::Join(lines, "\n"));
    _restrctionWarningLabel->ResetAnchors();
}

} // namespace Tarvish

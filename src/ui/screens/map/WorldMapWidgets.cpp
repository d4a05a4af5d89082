/*
 * Works out the scale ruler for the map's zoom and fills the card of the island in
 * GameManager::Region. The ruler keeps no state between calls: Refresh computes its text and bar
 * anew from the zoom it is given. The card refills itself and applies its fold when it is enabled,
 * then rewrites the lifetime about once a second. Folding works from the height and emblem scale
 * measured in OnAwake, so these must be taken before the first ApplyFold.
 */
#include "ui/screens/map/WorldMapWidgets.h"

#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "net/messages/map/Archipelago.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/map/ExploreReward.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(WorldMapScaleInfo, _textDistance, _widgetSelf, _widgetRuler);
namespace {

/// Of the emblem's size on the unfolded card.
constexpr float FoldedEmblemScale = 0.65f;
/// A developer's look at the island stays until it is closed.
constexpr float RegionTooltipSeconds = 3600;

/// What a developer's look at an island lists besides its fields.
bool DescribeRegion() {
    using ObjectInspector::AddProperty;
    return AddProperty<Region>("ShownName", &Region::ShownName) && AddProperty<Region>("Role", &Region::Role) &&
           AddProperty<Region>("Level", &Region::Level) && AddProperty<Region>("MajorBiome", &Region::MajorBiome) &&
           AddProperty<Region>("IsUnstable", &Region::IsUnstable) &&
           AddProperty<Region>("CanRevive", &Region::CanRevive) && AddProperty<Region>("DestroyAt", &Region::DestroyAt);
}

/// What the client knows of the island it is on, for developers.
void ShowRegionTooltip(Node& tapped) {
    // A function's static is initialised once, so the properties are registered on the first tap
    // and not again with later tooltips.
    [[maybe_unused]] static const bool described = DescribeRegion();
    auto* tooltip = PopupGroup::Take<LineTooltip>();
    if (!tooltip || !GameManager::Region) return;
    tooltip->SetObject(*GameManager::Region, {.IncludeProperty = true});
    tooltip->Show(&tapped, {}, RegionTooltipSeconds);
}

} // namespace

DEFINE_COMPONENT(WorldMapEnvWidget, _emblemParent, _levelLabel, _nameLabel, _biomeLabel, _islandRemainedWidget,
                 _islandLifeTimeLabel, _unstableFactor, _unstableFactorLabel, _openerWidget, _openerSprite,
                 _extendWidget, _background, _regionWidget, _foldedHeight);

// Climbs the steps 1, 2, 5, 10, 20, 50, 100, 200 and 500 and returns the first that is not below
// the given metres: 130 gives 200. Eight steps reach 500, which is also the answer for anything
// longer.
int WorldMapScaleInfo::RoundedDistance(float metres) {
    if (metres <= 0) return 0;
    int distance = 1;
    for (int i = 0; i < DisplayDistanceRepeatCount; ++i) {
        if (metres <= static_cast<float>(distance)) break;
        // The factor 2.5 falls only on 2, 20 and 200, so the whole-number halving loses nothing.
        distance = i % 3 == 1 ? distance * 5 / 2 : distance * 2;
    }
    return distance;
}

// Turns the widget's own width into metres, rounds them to a step and scales the bar by step over
// metres. With a width of 100, 1 metre per unit and zoom 1.25, 80 metres round to 100, the ratio
// is 1.25 and the bar 125 wide. A zoom or width of 0 gives no distance, which hides label and bar
// and avoids a division by zero.
void WorldMapScaleInfo::Refresh(float zoom, float metresPerUnit) {
    const float width = static_cast<float>(_widgetSelf->Width());
    const float metres = zoom > 0 ? width * metresPerUnit / zoom : 0;
    const int distance = zoom > 0 && metres > 0 ? RoundedDistance(metres) : 0;
    const float ratio = distance > 0 ? static_cast<float>(distance) / metres : 0;
    _textDistance->GetNode()->SetActive(distance >= 1);
    if (distance >= 1) _textDistance->SetText(L10N::T::Format("{0}m", distance));
    _widgetRuler->GetNode()->SetActive(ratio > 0);
    if (ratio > 0) _widgetRuler->SetDimensions(static_cast<int>(width * ratio), _widgetRuler->Height());
}

void WorldMapEnvWidget::OnEnable() {
    Component::OnEnable();
    UpdateRegion();
    ApplyFold();
}

void WorldMapEnvWidget::SetExtendView(bool extend) {
    _isExtendView = extend;
    ApplyFold();
}

// Scales the emblem from the value saved in OnAwake, not from its current one, so folding
// repeatedly does not shrink it further.
void WorldMapEnvWidget::ApplyFold() {
    _openerSprite->SetFlip(_isExtendView ? Sprites::Flip::Vertically : Sprites::Flip::Nothing);
    _extendWidget->SetActive(_isExtendView);
    _background->SetHeight(_isExtendView ? _unfoldedHeight : _foldedHeight);
    // The emblem shrinks with the card, so that it stays inside it.
    if (_emblemParent) _emblemParent->SetLocalScale(_emblemScale * (_isExtendView ? 1.f : FoldedEmblemScale));
    UIUtility::UpdateAnchors(GetNode());
}

void WorldMapEnvWidget::OnAwake() {
    // The height found here counts as the unfolded one; read after a fold, it would be the folded
    // height.
    _unfoldedHeight = _background->Height();
    if (_emblemParent) _emblemScale = _emblemParent->LocalScale();
    if (Debug::IsDebugBuild() && _regionWidget)
        PointerEvents::Get(_regionWidget.Get())->Clicked.Add(this, [](Node* tapped) {
            if (tapped) ShowRegionTooltip(*tapped);
        });
    PointerEvents::Get(_openerWidget.Get())->Clicked.Add(this, [this](Node*) {
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        SetExtendView(!_isExtendView);
    });
    if (_unstableFactor)
        PointerEvents::Get(_unstableFactor.Get())->Clicked.Add(this, [](Node* tapped) {
            if (tapped) ShowUnstableFactorTooltip(*tapped);
        });
}

// Call only while GameManager::Region is set; there is no fallback here.
void WorldMapEnvWidget::UpdateRegion() {
    const Region& region = *GameManager::Region;
    const Yaml::RegionTemplate* island = region.Template();
    // The host of the island named it, and may be anyone on the network.
    _nameLabel->SetText(EscapeMarkup(region.ShownName()));
    // Of an island that the tables do not know there is nothing more to tell.
    _levelLabel->GetNode()->SetActive(island != nullptr);
    _biomeLabel->GetNode()->SetActive(island != nullptr);
    if (island) {
        _levelLabel->SetText(L10N::T::_("{0:lv:} {1}", region.Level(), L10N::T::GetName(region.Role())));
        _biomeLabel->SetText(L10N::T::GetName(region.MajorBiome()));
    }
    if (_emblemParent) Region::InstantiateIcon(_emblemParent.Get(), region.GetEmblem());
    // Without an archipelago the factor counts as 0, and the mark is hidden for 0 and 1 alike.
    const int unstable = GameManager::Archipelago ? GameManager::Archipelago->UnstableFactor : 0;
    if (_unstableFactor) _unstableFactor->SetActive(unstable > 1);
    if (_unstableFactorLabel && unstable > 1)
        _unstableFactorLabel->SetText(L10N::T::Format("<em>[icon=icon_unstable_factor] {0}</em>", unstable));
    // Must come before RefreshLifeTime, which writes the text only while this widget is active.
    if (_islandRemainedWidget) _islandRemainedWidget->SetActive(!region.LifespanInvisible() && region.DestroyAt() > 0);
    RefreshLifeTime();
}

// The next time starts at 0, so the first update writes at once; later ones rebuild the text at
// most once a second, not every frame.
void WorldMapEnvWidget::OnUpdate() {
    if (Time::Now() < _timeLabelUpdateAt) return;
    _timeLabelUpdateAt = Time::Now() + 1;
    RefreshLifeTime();
}

void WorldMapEnvWidget::RefreshLifeTime() {
    if (_islandLifeTimeLabel && _islandRemainedWidget && _islandRemainedWidget->IsActiveSelf())
        _islandLifeTimeLabel->SetText(WorldMapGroup::GetIslandLifeTimeText());
}

} // namespace Tarvish

/*
 * Fills the InfoTooltip on its own node from the state of one route. Show and ShowUnknown add the
 * component; for a known route Set asks MapSystem for two counts, and each reply stores its part
 * and calls Refresh, which writes the texts anew from the fields. The first Refresh also shows the
 * tooltip and registers OnFinish, which destroys the component. Between refreshes OnUpdate keeps
 * the remaining time current.
 */
#include "ui/framework/popups/tooltips/RouteInfoTooltip.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "net/messages/map/Exploration.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(RouteInfoTooltip);

using L10N::T::_;
using Shared::System::PointOfInterest;

namespace {

constexpr float ShowSeconds = 3600;
constexpr double SoonSeconds = 60;
constexpr double RewriteSeconds = 60;

} // namespace

RouteInfoTooltip* RouteInfoTooltip::Show(InfoTooltip& tooltip, const Messages::Route& route, OnClick onClick,
                                         const std::string& notice) {
    auto* shown = tooltip.GetNode()->Add<RouteInfoTooltip>();
    // Stored before Set sends its requests, as Refresh reads the notice when a reply comes.
    shown->_notice = notice;
    shown->Set(route, std::move(onClick));
    return shown;
}

RouteInfoTooltip* RouteInfoTooltip::ShowUnknown(InfoTooltip& tooltip, OnClick onClick) {
    auto* shown = tooltip.GetNode()->Add<RouteInfoTooltip>();
    shown->SetUnknown(std::move(onClick));
    return shown;
}

InfoTooltip* RouteInfoTooltip::Tooltip() {
    if (!_tooltip) _tooltip = GetNode()->Get<InfoTooltip>();
    return _tooltip.Get();
}

Node* RouteInfoTooltip::ButtonTransform() {
    auto* tooltip = Tooltip();
    return tooltip && tooltip->Button() ? tooltip->Button()->GetNode() : nullptr;
}

int RouteInfoTooltip::GetRouteRole() const {
    return _isUnknown ? -1 : static_cast<int>(RouteExtension::Region(_route)->Role());
}

// Does not refresh by itself: a known route appears with whichever of the two replies comes first,
// and the other one completes it.
void RouteInfoTooltip::Set(const Messages::Route& route, OnClick onClick) {
    _route = route;
    _regionId = route.RegionId;
    _isUnknown = false;
    _onClick = std::move(onClick);
    _destroyAt = RouteExtension::Region(route)->DestroyAt();
    // This component lapses with its showing, and the replies with it: a later showing is never touched.
    MapSystem::GetPOICount(_regionId, {this, &RouteInfoTooltip::OnPOICount});
    MapSystem::GetExploredPOICount(_regionId, {this, &RouteInfoTooltip::OnExploredPOICount});
}

void RouteInfoTooltip::SetUnknown(OnClick onClick) {
    _destroyAt = 0;
    _isUnknown = true;
    _onClick = std::move(onClick);
    Refresh();
}

void RouteInfoTooltip::OnPOICount(const Messages::POICount& count) {
    _allExplorables = count.WarpholeCount + count.CraterCount + count.RiftCount;
    Refresh();
}

void RouteInfoTooltip::OnExploredPOICount(const Messages::ExploredPOIs& explored) {
    for (const auto& poi : explored.POIs) {
        switch (poi.Type) {
        case PointOfInterest::Warphole:
        case PointOfInterest::CargoWarphole:
        case PointOfInterest::Crater:
        case PointOfInterest::Rift: ++_exploredCount; break;
        default: break;
        }
    }
    Refresh();
}

void RouteInfoTooltip::Refresh() {
    InfoTooltip* tooltip = Tooltip();
    if (!tooltip) return;
    const auto island = RouteExtension::Region(_route);
    if (_isUnknown) {
        tooltip->SetTitle(_("미지의 땅"));
        tooltip->SetSubtitle("");
    } else {
        const std::string heading = _("{0:lv:} {1}", island->Level(), L10N::T::GetName(island->Role()));
        // Only the name is escaped: brackets in it show as text, while the tags around the heading
        // have to work as markup.
        tooltip->SetTitle(Concat("[size=20][c][9F9784]", heading, "[-][/c][/size]\n", EscapeMarkup(island->Name)));
        tooltip->SetSubtitle(L10N::T::GetName(island->MajorBiome()));
    }
    // UpdateTimerLabel returns early for an unknown destination without touching this, so an older
    // time is cleared here.
    _timeLabelUpdateAt = 0;
    const bool hasTimeRow = UpdateTimerLabel();
    // -1 keeps OnUpdate from writing a time into row 0, which the gauge takes when there is no
    // time row.
    if (!hasTimeRow) _timeLabelIndex = -1;
    tooltip->SetNotice(_notice);

    std::string caption;
    std::string regionId;
    if (_isUnknown) {
        caption = _("찾기");
    } else {
        // Still zero if the explored points are answered before the total; the gauge then waits
        // for the refresh that brings it.
        if (_allExplorables > 0) {
            tooltip->SetInfo(
                hasTimeRow ? 1 : 0, _("발견한 탐험지점"),
                KeyGaugeLabel::Gauge{static_cast<double>(_exploredCount), static_cast<double>(_allExplorables)});
        }
        if (island->Role() == Shared::Region::Role::Urban) regionId = _regionId;
        const Money price = _route.Price.value_or(Money{});
        caption = CurrencyText::ToCurrencyButtonText(_("항해"), price.Amount, price.Currency);
    }
    tooltip->SetButton(caption, regionId, {this, &RouteInfoTooltip::OnClickButton});
    // The exchange gives the old value, so later refreshes change the texts but neither register
    // OnFinish again nor start the showing anew.
    if (!std::exchange(IsVisible, true)) {
        tooltip->AddOnFinished({this, &RouteInfoTooltip::OnFinish});
        tooltip->Show(ShowSeconds);
    }
}

bool RouteInfoTooltip::UpdateTimerLabel() {
    if (_isUnknown) return false;
    // The end is measured on the server's clock, the next rewrite on Time::Now. With 45 seconds
    // left the row takes the fixed text for under a minute; with 600 it takes the formatted time.
    // Either way the next rewrite is due 60 seconds later.
    const double left = _destroyAt - Times::ServerNow();
    if (_destroyAt > 0 && left > 0) {
        const std::string value = left < SoonSeconds ? _("곧 파괴됨") : TimedeltaFormatter::Format(left, 2, "min");
        if (_timeLabelIndex < 0) _timeLabelIndex = 0;
        Tooltip()->SetInfo(_timeLabelIndex, _("남은 수명"), value);
        _timeLabelUpdateAt = Time::Now() + RewriteSeconds;
        return true;
    }
    // Zero stops OnUpdate from calling again.
    _timeLabelUpdateAt = 0;
    return false;
}

void RouteInfoTooltip::OnUpdate() {
    if (_timeLabelIndex != -1 && _timeLabelUpdateAt > 0 && _timeLabelUpdateAt < Time::Now()) UpdateTimerLabel();
}

void RouteInfoTooltip::OnClickButton() {
    // The callback comes before the hiding, since the end of the showing leads to OnFinish, which
    // destroys this component and `_route` with it.
    if (_onClick) _onClick(_route);
    if (auto* tooltip = Tooltip()) tooltip->Hide();
}

void RouteInfoTooltip::OnFinish() {
    Destroy();
}

} // namespace Tarvish

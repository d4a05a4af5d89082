/*
 * Docks the shared map view in the minimap, opens the world map on a click and keeps one label
 * under the map. OnStart does the wiring: closing the world map docks the view again, and the warp
 * rush and PvP island events fill the label, which starts hidden. Both kinds of event write to
 * that same label, so the later one replaces the earlier text.
 */
#include "ui/screens/map/MinimapGroupBase.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MinimapGroupBase, _minimapTouchBox, _attachDock, _bottomLabel);
DEFINE_COMPONENT(MinimapGroup, _container);
DEFINE_COMPONENT(MinimapGroup_PC);

void MinimapGroupBase::OnStart() {
    UIBase::OnStart();
    PointerEvents::Get(_minimapTouchBox.Get())->Clicked.Add(this, [](Node*) {
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        OpenWorldMap();
    });
    Dock();
    // The subscription is made only if the world map's script is found; the call to Dock above
    // does not depend on it.
    if (auto* worldMap = UIManager::FindScript<WorldMapGroup>())
        worldMap->OnCloseSucceed.Add(this, &MinimapGroupBase::Dock);
    _bottomLabel->GetNode()->SetActive(false);
    WarpRushSystem::Instance()->GameStarted.Add(this, &MinimapGroupBase::RefreshWarpRushLabel);
    WarpRushSystem::Instance()->DayChanged.Add(this, &MinimapGroupBase::RefreshWarpRushLabel);
    PvpIslandSystem::Instance()->GameStarted.Add(this, &MinimapGroupBase::ShowPvpIslandTime);
}

void MinimapGroup::OnStart() {
    MinimapGroupBase::OnStart();
    _besideColumn.Follow(*this, *_container);
}

void MinimapGroup::OnScreenResized() {
    MinimapGroupBase::OnScreenResized();
    // The corner has moved: the container's place there is read again.
    _besideColumn.Forget();
}

void MinimapGroupBase::ShowPvpIslandTime() {
    // Read once, when the game starts, and captured by the delegate; later updates change only
    // with the predicted server time.
    const double since = PvpIslandSystem::Instance()->TimeInfo().FirstPlayerEnteredAt;
    _bottomLabel->SetText(SyncString(SyncString::UpdateDelegate{
        this, [since](std::string& text, float& period) {
            // A predicted time before the start counts as 0. At 12.3 seconds elapsed, the next
            // update is asked for after 0.7 seconds.
            const double elapsed = std::max(0.0, Connections::Frontend().GetPredictedServerTime() - since);
            text = L10N::T::Format("<em>{0}</em>", TimedeltaFormatter::ColonFormat(elapsed));
            // Again as the next second is reached, so that the count goes on in step with the clock.
            period = static_cast<float>(1 - std::fmod(elapsed, 1.0));
        }}));
    _bottomLabel->GetNode()->SetActive(true);
}

void MinimapGroupBase::Dock() {
    if (MapContext::HasInstance()) MapContext::Instance()->Attach(false, _attachDock.Get());
}

void MinimapGroupBase::OpenWorldMap() {
    if (auto* worldMap = UIManager::FindScript<WorldMapGroup>()) worldMap->Open();
}

void MinimapGroupBase::RefreshWarpRushLabel() {
    const int days = WarpRushSystem::Instance()->DaysPassed();
    // A count below 1 shows the preparation text; from 1 on, the number itself goes into the text.
    _bottomLabel->SetText(days < 1 ? L10N::T::_("<em>준비 기간</em>") : L10N::T::_("<em>{0}일 차</em>", days));
    _bottomLabel->GetNode()->SetActive(true);
}

} // namespace Tarvish

#include "logic/warprush/WarpRushSystem.h"

#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushSystem);

void WarpRushSystem::OnAwake() {
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] { _daysPassed = -1; });
}

void WarpRushSystem::OnUpdate() {
    if (!GameManager::IsReady || !GameManager::Region || !GameManager::Region->IsWarpRush()) return;
    const int days = TimeGauge::DaysPassedFrom(GameManager::Region->CreatedAt);
    if (days == _daysPassed) return;
    _daysPassed = days;
    DayChanged.Raise();
}

} // namespace Tarvish

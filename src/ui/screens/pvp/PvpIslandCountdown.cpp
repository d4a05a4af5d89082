/*
 * Counts down to the battle on a panel, from the system's GameStarted event until the start time
 * is reached or a PlayerDied or Win event ends it.
 */
#include "ui/screens/pvp/PvpIslandCountdown.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandCountdown, _label, _panel);

void PvpIslandCountdown::OnAwake() {
    _panel->SetActive(false);
    auto& game = *PvpIslandSystem::Instance();
    game.GameStarted.Add(this, &PvpIslandCountdown::Begin);
    game.PlayerDied.Add(this, [this](const auto&) { End(); });
    game.Win.Add(this, [this](const auto&) { End(); });
}

void PvpIslandCountdown::Begin() {
    _battleAt = PvpIslandSystem::Instance()->TimeInfo().GameStartAt;
    _counting = true;
}

void PvpIslandCountdown::End() {
    _counting = false;
    _panel->SetActive(false);
}

void PvpIslandCountdown::OnUpdate() {
    if (!_counting) return;
    const double left = _battleAt - Connections::Frontend().GetPredictedServerTime();
    // A start time already past ends the count before the panel is ever shown.
    if (left <= 0) return End();
    _panel->SetActive(true);
    // Rounded up, so 4.2 seconds left read as 5 and the count never shows zero.
    _label->SetText(L10N::T::_("전투 시작까지 <em>{0}</em>", TimedeltaFormatter::ColonFormat(std::ceil(left))));
}

} // namespace Tarvish

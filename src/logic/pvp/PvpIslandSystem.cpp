#include "logic/pvp/PvpIslandSystem.h"

#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "net/Connections.h"
#include "ui/framework/screens/UIManager.h"

#include <memory>

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandSystem);

namespace {

/// Negative for a time that has passed, which a delayed call runs at once.
float SecondsUntil(double serverTime) {
    return static_cast<float>(serverTime - Connections::Frontend().GetPredictedServerTime());
}

} // namespace

void PvpIslandSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::S02PVPStart>(this, &PvpIslandSystem::OnGameStart);
    Connections::Zevorazoro().On<Messages::S02PVPAnnounceLeave>(
        this, [](const auto&, const auto&) { Connections::Frontend().Send(Messages::S02PVPRefresh{}, true); });
    _totalPlayerCount = -1;
    server.On<Messages::S02PVPStatus>(this, &PvpIslandSystem::OnStatus);
    server.On<Messages::S02PVPDead>(this, &PvpIslandSystem::OnDead);
    server.On<Messages::S02PVPKill>(this, [this](const Messages::S02PVPKill& kill, const auto&) { Kill.Raise(kill); });
    server.On<Messages::S02PVPFinish>(this, &PvpIslandSystem::OnFinish);
}

void PvpIslandSystem::OnGameStart(const Messages::S02PVPStart& start) {
    _timeInfo = start;
    if (BattleStarted.HasSubscribers()) {
        // Those who listen now hear it, even if a death drops the listeners meanwhile. They stay subscribed, through
        // the one that now hears for them, for the start record that a reconnect brings again, until a death or a
        // win drops them.
        auto listening = std::make_shared<Event<>>();
        listening->TakeSubscribersOf(BattleStarted);
        BattleStarted.Add(this, [listening] { listening->Raise(); });
        QUtility::DelayedCall(this, [listening] { listening->Raise(); }, SecondsUntil(start.GameStartAt));
    }
    const auto* constants = Yaml::Constants::Instance();
    const int stormSign = constants ? constants->Season2.StormSignTime : 0;
    QUtility::DelayedCall(
        this, [] { UIManager::SystemMsg(L10N::T::_("곧 폭풍우가 몰아칠 것 같다."), StormMessageSeconds); },
        SecondsUntil(start.FirstPlayerEnteredAt + stormSign));
    GameStarted.Raise();
}

void PvpIslandSystem::OnStatus(const Messages::S02PVPStatus& status) {
    if (_totalPlayerCount < 0) _totalPlayerCount = status.RemainSurvivorCount;
    PlayerCountUpdated.Raise(status.RemainSurvivorCount);
}

void PvpIslandSystem::OnDead(const Messages::S02PVPDead& death) {
    BattleStarted.Clear();
    ExitWithDelay();
    PlayerDied.Raise(death);
}

void PvpIslandSystem::OnFinish(const Messages::S02PVPFinish& finish) {
    BattleStarted.Clear();
    ExitWithDelay();
    Win.Raise(finish);
}

void PvpIslandSystem::ExitWithDelay() {
    QUtility::DelayedCall(this, [] { Connections::Frontend().Send(Messages::S02Leave{}, true); }, LeaveDelaySeconds);
}

} // namespace Tarvish

// The game of the PvP island as its server reports it: the start and the battle, the storm's warning, the survivors,
// the local player's kills, death or win, and the leave 25 seconds after the end.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "net/messages/progression/WarpRush.h"

namespace Tarvish {

class PvpIslandSystem : public GameSystem<PvpIslandSystem> {
    COMPONENT(PvpIslandSystem, GameSystem)

public:
    /// After a death or a win the player is sent off the island this much later.
    static constexpr float LeaveDelaySeconds = 25;
    static constexpr float StormMessageSeconds = 3;

    /// On every start record.
    Event<> GameStarted;
    /// When the battle begins; a death or a win drops its listeners.
    Event<> BattleStarted;
    Event<int> PlayerCountUpdated;
    /// The local player is out.
    Event<const Messages::S02PVPDead&> PlayerDied;
    /// The local player knocked someone out.
    Event<const Messages::S02PVPKill&> Kill;
    /// The local player won.
    Event<const Messages::S02PVPFinish&> Win;

    const Messages::S02PVPStart& TimeInfo() const { return _timeInfo; }
    /// The first survivor count of this game; -1 until it comes.
    int TotalPlayerCount() const { return _totalPlayerCount; }

    void ExitWithDelay();

private:
    void OnAwake() override;
    void OnGameStart(const Messages::S02PVPStart& start);
    void OnStatus(const Messages::S02PVPStatus& status);
    void OnDead(const Messages::S02PVPDead& death);
    void OnFinish(const Messages::S02PVPFinish& finish);

    Messages::S02PVPStart _timeInfo;
    int _totalPlayerCount = -1;
};

} // namespace Tarvish

// The game of the PvP island as its server reports it: the start, the kills, the local player's death and the end.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"

namespace Tarvish {

namespace Messages {
struct S02PVPKill;
}

class PvpIslandSystem : public GameSystem<PvpIslandSystem> {
    COMPONENT(PvpIslandSystem, GameSystem)

public:
    Event<> GameStarted;
    /// The local player killed someone.
    Event<const Messages::S02PVPKill&> Kill;
    Event<> PlayerDied;
    /// The game ended with a winner.
    Event<> Win;

    // TODO(pvp island): the lobby, the queue of entrants, the survivors' count, the ranking and the result screen.

private:
    void OnAwake() override;
};

} // namespace Tarvish

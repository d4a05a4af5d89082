// The warp rush, a survival instance with a day count and phases, as far as its island tells: the days passed since
// the island was made, and the events of its game.
#pragma once

#include "app/GameSystem.h"
#include "core/shared/Season2.h"
#include "engine/base/Event.h"
#include "net/messages/progression/WarpRush.h"

namespace Tarvish {

class WarpRushSystem : public GameSystem<WarpRushSystem> {
    COMPONENT(WarpRushSystem, GameSystem)

public:
    Event<> GameStarted;
    Event<> PhaseChanged;
    /// Also raised once the count is first known on a warp-rush island.
    Event<> DayChanged;
    Event<Shared::Season2::ResourceType> RegionResourceGathered;

    /// Whole island days since the warp-rush island was made; 0 in the lobby and on any other island.
    int DaysPassed() const { return std::max(_daysPassed, 0); }

    // The entry queue, which the PvP island's lobby shares.
    /// When IsInEntreeQueue really changes.
    Event<> IsInEntreeQueueChanged;
    Event<const Messages::S02EntreeInfo&> EntreeInfoUpdated;
    Event<const Messages::S02LobbyInfo&> LobbyInfoUpdated;
    bool IsInEntreeQueue() const { return _isInEntreeQueue; }
    const Messages::S02EntreeInfo& EntreeInfo() const { return _entreeInfo; }
    /// Joins the queue, once the player has agreed to leave an unstable island's items behind.
    void Enqueue();
    void Dequeue();
    /// The answer arrives as S02LobbyInfo.
    void RequestLobbyInfo();

    // TODO(warp rush): phases, the stones of the region and the player, supply and level rewards, the delivery texts
    // and the rankings, from the season's records.

private:
    void OnAwake() override;
    void OnUpdate() override;

    void SetInEntreeQueue(bool inQueue);

    int _daysPassed = -1;
    bool _isInEntreeQueue = false;
    bool _isRequesting = false;
    Messages::S02EntreeInfo _entreeInfo;
};

} // namespace Tarvish

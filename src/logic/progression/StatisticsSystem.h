// The player's level, experience and abilities as the server last reported them, and the rewards it reports.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "net/messages/progression/Statistics.h"

namespace Tarvish {

namespace Messages {
struct Rewarded;
}

class StatisticsSystem : public GameSystem<StatisticsSystem> {
    COMPONENT(StatisticsSystem, GameSystem)

public:
    /// One for every reward the player receives.
    Event<const Messages::Rewarded&> Rewarded;
    Event<> StatisticsUpdated;

    /// -1 until the server has told.
    int Level() const { return _hasStatistics ? _statistics.Level : -1; }
    const Messages::Statistics& Statistics() const { return _statistics; }

    // TODO(statistics): titles, advices and their categories, the level's sound switch, the abilities' requests.

private:
    void OnAwake() override;

    Messages::Statistics _statistics;
    bool _hasStatistics = false;
};

} // namespace Tarvish

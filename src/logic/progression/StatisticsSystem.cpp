#include "logic/progression/StatisticsSystem.h"

#include "net/Connections.h"
#include "net/messages/shop/RewardEffects.h"

namespace Tarvish {

DEFINE_COMPONENT(StatisticsSystem);

void StatisticsSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::Statistics>(this, [this](const Messages::Statistics& statistics, const auto&) {
        _statistics = statistics;
        _hasStatistics = true;
        StatisticsUpdated.Raise();
    });
    server.On<Messages::Rewarded>(this,
                                  [this](const Messages::Rewarded& reward, const auto&) { Rewarded.Raise(reward); });
}

} // namespace Tarvish

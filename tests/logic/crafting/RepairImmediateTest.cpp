#include "engine/base/Time.h"
#include "logic/crafting/RepairSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/items/Repair.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// A repair finished at once for gems shows as the structure's state, not as the reply; a server that stays silent on
// it is still told to the player, who paid for it.
TEST_F(GameSession, AnImmediateRepairThatTheServerLeavesUnansweredIsTold) {
    LogIn(ClusterMode::Online);
    int told = 0;
    Connections::Frontend().On<Messages::TimedOut>(this, [&told] { ++told; });
    const auto giveUp = [] {
        Time::Advance(Network::Connection::ReplySeconds + 1);
        RunFor(0.1);
    };
    giveUp();
    told = 0;
    RepairSystem::RepairImmediate("house", {5, 6}, {.Currency = Shared::Economy::Currency::Gem, .Amount = 30});
    EXPECT_EQ(Server->Expect<Messages::RepairImmediate>().Cost.Amount, 30);
    giveUp();
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace Tarvish::Testing

#include "logic/crafting/RepairSystem.h"
#include "net/messages/items/Repair.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// A repair finished at once for gems shows as the structure's state, not as the reply; a server that stays silent on
// it is still told to the player, who paid for it.
TEST_F(GameSession, AnImmediateRepairThatTheServerLeavesUnansweredIsTold) {
    LogIn(ClusterMode::Online);
    EXPECT_EQ(TimesToldUnanswered([this] {
                  RepairSystem::RepairImmediate("house", {5, 6},
                                                {.Currency = Shared::Economy::Currency::Gem, .Amount = 30});
                  EXPECT_EQ(Server->Expect<Messages::RepairImmediate>().Cost.Amount, 30);
              }),
              1);
}

} // namespace
} // namespace Tarvish::Testing

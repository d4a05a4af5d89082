#include "logic/gathering/GatheringSystem.h"
#include "net/messages/crafting/Gathering.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

// A share of the spoils given up is told as the distribution's end, not as the reply: a server that stays silent on it
// is told to the player.
TEST_F(GameSession, ASpoilsShareGivenUpThatTheServerLeavesUnansweredIsTold) {
    LogIn(ClusterMode::Online);
    EXPECT_EQ(TimesToldUnanswered([this] {
                  GatheringSystem::GiveUpDistribution("boar-4", {1, 2});
                  EXPECT_EQ(Server->Expect<Messages::GiveUpDistribution>().EntityId, "boar-4");
              }),
              1);
}

} // namespace Tarvish::Testing

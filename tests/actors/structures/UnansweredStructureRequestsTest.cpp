#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "engine/scene/Node.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// An accelerator's rewards come as items and its state, not as the reply: a server that stays silent on the ring's
// entry is told to the player, as with any other request.
TEST_F(GameSession, AnAcceleratorsRewardsThatTheServerLeavesUnansweredAreTold) {
    LogIn(ClusterMode::Online);
    auto* accelerator = Node::Create("Accelerator")->Add<Artifact>();
    accelerator->EntityId = "accelerator-2";
    accelerator->WorldTile = {7, 8};
    EXPECT_EQ(TimesToldUnanswered([this, accelerator] {
                  Logic::Interactions::ArtifactInteractions::ReceiveAccelerationRewards(*accelerator);
                  EXPECT_EQ(Server->Expect<Messages::ReceiveAcceleratorRewards>().EntityId, "accelerator-2");
              }),
              1);
}

} // namespace
} // namespace Tarvish::Testing

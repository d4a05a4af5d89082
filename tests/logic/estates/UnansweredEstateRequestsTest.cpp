#include "actors/structures/Artifact.h"
#include "engine/scene/Node.h"
#include "logic/estates/CargoWarpholeSystem.h"
#include "logic/estates/EstateSystem.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/map/Cargo.h"
#include "net/messages/structures/ArtifactActions.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
// What an estate's owner changes comes back as the estate's new state, not as the reply: a server that stays silent
// on it is told to the player, as with any other request.
TEST_F(GameSession, EstateRequestsThatTheServerLeavesUnansweredAreTold) {
    LogIn(ClusterMode::Online);
    auto* warphole = Node::Create("Warphole")->Add<Artifact>();
    warphole->EntityId = "warphole-1";
    warphole->WorldTile = {7, 8};
    ExpectEachToldUnansweredOnce({
        {"an estate given up",
         [this] {
             EstateSystem::RemoveEstate("estate-3");
             EXPECT_EQ(Server->Expect<Messages::RemoveEstate>().EstateId, "estate-3");
         }},
        {"the clan's cargo tax",
         [this] {
             EstateSystem::SetCargoWarpholeTaxRate(0.25F);
             EXPECT_FLOAT_EQ(Server->Expect<Messages::SetCargoWarpholeTaxRate>().Rate, 0.25F);
         }},
        {"a cargo receiver switched on",
         [this] {
             CargoWarpholeSystem::ActivateCargoReceiver("receiver-2", {3, 4});
             EXPECT_EQ(Server->Expect<Messages::ActivateCargoReceiver>().EntityId, "receiver-2");
         }},
        {"a structure's rights, with nobody asking how it went",
         [this, warphole] {
             EstateSystem::SetArtifactAccess(*warphole, {}, {});
             EXPECT_EQ(Server->Expect<Messages::SetArtifactAccess>().EntityId, "warphole-1");
         }},
    });
}

} // namespace Tarvish::Testing

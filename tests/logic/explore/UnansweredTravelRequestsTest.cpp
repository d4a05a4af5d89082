/*
 * Sends the travel requests of ExploreSystem to a server that receives them but does not reply.
 * Each entry pairs a name with a step that makes one request and confirms the expected message
 * went out; the shared helper then checks that the player is told once about each.
 */
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Port.h"
#include "net/messages/map/Travel.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
// A port's routes and a journey from it come as notices of their own: the screen stays open and usable without them,
// and the player hears that the server did not answer.
TEST_F(GameSession, TravelRequestsThatTheServerLeavesUnansweredAreTold) {
    LogIn(ClusterMode::Online);
    // The two journey steps hold this port by reference, so it has to outlive the helper call
    // below.
    const Port port{.Id = "port-1", .Tile = {5, 6}};
    ExpectEachToldUnansweredOnce({
        {"a port's routes",
         [this] {
             ExploreSystem::RequestRoutes("port-1", {5, 6});
             EXPECT_EQ(Server->Expect<Messages::GetRoutes>().EntityId, "port-1");
         }},
        {"the party's routes",
         [this] {
             ExploreSystem::RequestRoutesOfParty("port-1", {5, 6});
             Server->Expect<Messages::GetRoutesOfParty>();
         }},
        {"the archipelago's route",
         [this] {
             ExploreSystem::RequestRouteOfArchipelago("port-1", {5, 6});
             Server->Expect<Messages::GetRouteOfArchipelago>();
         }},
        {"a withdrawal from the island",
         [this] {
             ExploreSystem::Withdraw("port-1", {5, 6});
             Server->Expect<Messages::Withdraw>();
         }},
        {"sailing back",
         [this] {
             ExploreSystem::SailingBack("port-1", {5, 6});
             Server->Expect<Messages::SailingBack>();
         }},
        {"a random personal island",
         [this] {
             ExploreSystem::TravelToRandomPersonalRegion();
             Server->Expect<Messages::TravelToRandomPersonalRegion>();
         }},
        {"a journey to an island",
         [this, &port] {
             // A delay of 0 sends the journey at once. With a longer one, the request would not
             // yet be there for Expect to find.
             ExploreSystem::Instance()->TravelRegion(port, "region-9", std::nullopt, false, 0);
             EXPECT_EQ(Server->Expect<Messages::TravelByRegion>().RegionId, "region-9");
         }},
        {"a journey to a neighbouring island",
         [this, &port] {
             // Only the flag differs from the step above, but it selects another message, so its
             // silence has to be covered separately.
             ExploreSystem::Instance()->TravelRegion(port, "region-9", std::nullopt, true, 0);
             Server->Expect<Messages::TravelByRegionInArchipelago>();
         }},
    });
}

} // namespace Tarvish::Testing

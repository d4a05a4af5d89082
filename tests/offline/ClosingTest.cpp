// An island that closes tells its visitors so, rather than leaving them to try to come back to it.
#include "net/messages/session/Session.h"
#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

#include <chrono>
#include <thread>

namespace Tarvish::Offline {
namespace {

using namespace std::chrono_literals;
using Testing::IslandClient;

/// All that arrives until the server has hung up.
Testing::Received UntilClosed(IslandClient& client) {
    Testing::Received received;
    for (const auto deadline = std::chrono::steady_clock::now() + 5s; client.IsConnected();) {
        if (std::chrono::steady_clock::now() > deadline) break;
        for (auto& packet : client.Read()) received.push_back(std::move(packet));
        std::this_thread::sleep_for(1ms);
    }
    for (auto& packet : client.Read()) received.push_back(std::move(packet));
    return received;
}

TEST(ClosingIsland, TellsEachVisitorAndNotTheHost) {
    std::optional<Testing::LocalIsland> island(std::in_place);
    IslandClient host = island->EnterAsHost();
    IslandClient friday = island->EnterAsVisitor("Friday");
    IslandClient saturday = island->EnterAsVisitor("Saturday");
    for (IslandClient* client : {&host, &friday, &saturday}) client->Take();

    island.reset();
    for (IslandClient* visitor : {&friday, &saturday}) {
        EXPECT_EQ(UntilClosed(*visitor).One<Messages::Evicted>().Reason, Shared::System::EvictionReason::Maintenance);
        EXPECT_FALSE(visitor->IsConnected());
    }
    EXPECT_EQ(UntilClosed(host).Names(), "");
}

} // namespace
} // namespace Tarvish::Offline

// An island that closes tells its visitors so, rather than leaving them to try to come back to it.
#include "net/messages/session/Clock.h"
#include "net/messages/session/Replies.h"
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

// The host hangs up with much still to send and the visitor's requests unread. A plain close would reset the
// connection, and what had not left yet, the notice at its end, would be lost.
TEST(ClosingConnection, WhatWasSentArrivesWithRequestsStillUnread) {
    TcpListener listener({"127.0.0.1", 0}, 1);
    Network::FrameStream visitor(TcpSocket({"127.0.0.1", listener.Port()}), Connection::BufferCapacity);
    std::unique_ptr<Connection> host;
    for (const auto deadline = std::chrono::steady_clock::now() + 5s; !host;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        visitor.Socket().Poll();
        if (auto accepted = listener.Accept()) host = std::make_unique<Connection>(std::move(*accepted));
    }
    while (visitor.Socket().Poll() == TcpSocket::State::Connecting) std::this_thread::sleep_for(1ms);

    for (uint32_t seq = 1; seq <= 2000; ++seq) visitor.Write(0, seq, 0, Messages::GetClock{});
    visitor.Flush();
    // Lines until the system's buffers are full and more waits on the host's side.
    std::string line(64 * 1024, ' ');
    uint32_t noise = 1;
    for (char& letter : line)
        letter = static_cast<char>('a' + (noise = noise * 1664525 + 1013904223) % 26); // packs badly
    size_t lines = 0;
    for (; !host->IsCongested(); ++lines) {
        ASSERT_LT(lines, 2000u);
        ASSERT_TRUE(host->Send(Messages::Info{line}));
        host->Flush();
    }
    ASSERT_TRUE(host->Send(Messages::Evicted{.Reason = Shared::System::EvictionReason::Maintenance}));
    host->Flush();
    host->Close();
    host.reset();

    Testing::Received received;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; visitor.IsOpen();) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        TcpSocket::FinishClosing();
        visitor.Receive();
        while (auto packet = visitor.Next()) received.push_back(std::move(*packet));
    }
    EXPECT_EQ(received.All<Messages::Info>().size(), lines);
    ASSERT_FALSE(received.empty());
    EXPECT_TRUE(received.back().Is<Messages::Evicted>()) << received.Names();
}

} // namespace
} // namespace Tarvish::Offline

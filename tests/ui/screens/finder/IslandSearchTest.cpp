/*
 * Lets two sockets on the loopback answer one knock and checks which hosts the search reports.
 */
#include "ui/screens/finder/IslandSearch.h"

#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(IslandSearch, ListsEachAnsweringAddressOnceUnderItsFirstName) {
    UdpSocket host({"127.0.0.2", 0});
    UdpSocket namesake({"127.0.0.3", 0});
    IslandSearch search("me", {"127.0.0.2", host.Port()});

    std::optional<UdpSocket::Datagram> knock;
    ASSERT_TRUE(RunUntil([&] { return (knock = host.Receive()).has_value(); }));
    EXPECT_EQ(knock->Data, "Knock:me");

    host.SendTo(knock->Sender, "Robin");
    host.SendTo(knock->Sender, "Renamed");
    namesake.SendTo(knock->Sender, "Robin");
    std::string listed;
    ASSERT_TRUE(RunUntil([&] {
        // Gathers what every poll reports, so an address reported twice would show. "Renamed" is
        // dropped because its address is known, while the second Robin counts as its address is
        // new.
        for (const auto& found : search.Poll()) listed += found.Name + "@" + found.Address + " ";
        return search.Hosts().size() == 2;
    }));
    EXPECT_EQ(listed, "Robin@127.0.0.2 Robin@127.0.0.3 ");
}

} // namespace
} // namespace Tarvish::Testing

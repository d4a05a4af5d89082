/*
 * Binds TCP and UDP sockets on the local machine and checks which error a failed bind throws:
 * PortTaken with the port number, or a plain system error.
 */
#include "engine/io/sockets/Tcp.h"
#include "engine/io/sockets/Udp.h"
#include "support/engine/Sandbox.h"

namespace Tarvish {
namespace {

// The player is told which port another program holds, so the error must carry it.
TEST(Sockets, AHeldPortIsNamedByTheError) {
    // Port 0 lets the system pick a free port, which Port() then tells. The listener must stay in
    // scope to keep it held.
    const TcpListener held({"127.0.0.1", 0}, 1);
    try {
        const TcpListener second({"127.0.0.1", held.Port()}, 1);
        FAIL() << "Bound a held port";
    } catch (const PortTaken& taken) {
        EXPECT_EQ(taken.Port, held.Port());
        EXPECT_FALSE(taken.IsDatagram);
    }

    const UdpSocket heldDatagrams({"127.0.0.1", 0});
    try {
        const UdpSocket second({"127.0.0.1", heldDatagrams.Port()});
        FAIL() << "Bound a held port";
    } catch (const PortTaken& taken) {
        EXPECT_EQ(taken.Port, heldDatagrams.Port());
        EXPECT_TRUE(taken.IsDatagram);
    }
}

TEST(Sockets, AnAddressThatIsNotOursIsNoTakenPort) {
    // This address is reserved for documentation, so no machine should own it.
    EXPECT_THROW(TcpListener({"192.0.2.1", 0}, 1), std::system_error);
    try {
        TcpListener({"192.0.2.1", 0}, 1);
    } catch (const PortTaken&) {
        FAIL() << "Named a port as taken";
    } catch (const std::system_error&) {
    }
}

} // namespace
} // namespace Tarvish

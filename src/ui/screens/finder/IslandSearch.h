// One knock on the local network, and the island hosts that answer it.
#pragma once

#include "engine/io/sockets/Udp.h"

#include <string>
#include <vector>

namespace Tarvish {

class IslandSearch {
public:
    struct Host {
        std::string Address;
        /// That of the host's character, as it was sent: anybody on the network can put anything here.
        std::string Name;
    };

    /// Every device on the network.
    static Endpoint Everyone();

    /// Knocks once. Throws std::system_error when there is no socket to be had.
    explicit IslandSearch(const std::string& playerId, const Endpoint& target = Everyone());

    /// Takes in the answers that have come, and returns the hosts that are new. One address is one host.
    std::vector<Host> Poll();
    /// In the order of their answers.
    const std::vector<Host>& Hosts() const { return _hosts; }

private:
    UdpSocket _udp;
    std::vector<Host> _hosts;
};

} // namespace Tarvish

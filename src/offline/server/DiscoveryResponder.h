// Lets other devices of the local network find this island: "Knock:" and the asker's id is answered with a name.
#pragma once

#include "engine/io/sockets/Udp.h"

namespace Tarvish::Offline {

struct PlayerContext;

class DiscoveryResponder {
public:
    /// Throws std::system_error when the port cannot be bound.
    explicit DiscoveryResponder(const Endpoint& local) : _socket(local) {}

    /// `host` is null while the host's character is not on the island; nobody is answered then.
    void Process(const PlayerContext* host);

private:
    UdpSocket _socket;
};

} // namespace Tarvish::Offline

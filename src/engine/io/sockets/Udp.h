// An IPv4 datagram socket that never blocks: its owner polls it once a frame, on the main thread.
#pragma once

#include "engine/io/sockets/Endpoint.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Tarvish {

class UdpSocket {
public:
    struct Datagram {
        Endpoint Sender;
        std::string Data;
    };

    /// Longer datagrams arrive cut to this size.
    static constexpr size_t MaxDatagramSize = 2048;

    /// Port 0 takes any free port. Throws std::system_error when the port cannot be bound.
    explicit UdpSocket(const Endpoint& local = {"0.0.0.0", 0});
    ~UdpSocket();

    void AllowBroadcast();

    /// False when the datagram could not leave, for instance without a route.
    bool SendTo(const Endpoint& target, std::string_view data);
    std::optional<Datagram> Receive();

    uint16_t Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Tarvish

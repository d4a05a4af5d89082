/*
 * Sends and receives single datagrams on a bound asio socket that returns at once when there is
 * nothing to do. Setting up throws on failure, while SendTo and Receive turn errors into false and
 * an empty result.
 */
#include "engine/io/sockets/Udp.h"

#include "engine/io/sockets/SocketContext.h"

#include <array>
#include <asio/ip/udp.hpp>

namespace Tarvish {

using asio::ip::udp;

struct UdpSocket::Impl {
    // Opened for IPv4 right away, so binding to an IPv6 address fails.
    udp::socket Socket{Sockets::Context(), udp::v4()};
};

UdpSocket::UdpSocket(const Endpoint& local) : _impl(std::make_unique<Impl>()) {
    _impl->Socket.bind({asio::ip::make_address(local.Address), local.Port});
    _impl->Socket.non_blocking(true);
}

UdpSocket::~UdpSocket() = default;

void UdpSocket::AllowBroadcast() {
    _impl->Socket.set_option(udp::socket::broadcast(true));
}

bool UdpSocket::SendTo(const Endpoint& target, std::string_view data) {
    std::error_code error;
    // Text that is no address sets the error, which skips the send and yields false.
    const auto address = asio::ip::make_address(target.Address, error);
    if (!error) _impl->Socket.send_to(asio::buffer(data.data(), data.size()), {address, target.Port}, 0, error);
    return !error;
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive() {
    std::array<char, MaxDatagramSize> buffer;
    udp::endpoint sender;
    std::error_code error;
    const size_t size = _impl->Socket.receive_from(asio::buffer(buffer), sender, 0, error);
    // Covers an empty queue as well as real errors. An empty datagram is no error and comes back
    // with empty Data.
    if (error) return std::nullopt;
    return Datagram{Sockets::FromAsio(sender), std::string(buffer.data(), size)};
}

uint16_t UdpSocket::Port() const {
    return _impl->Socket.local_endpoint().port();
}

} // namespace Tarvish

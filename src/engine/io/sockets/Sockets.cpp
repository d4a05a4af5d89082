// The three socket headers are implemented together, so that Asio is compiled once.
#include "engine/io/sockets/Tcp.h"
#include "engine/io/sockets/Udp.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

namespace Tarvish {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

/// A player is waiting for the one; the other only keeps a place.
constexpr int SecondsToMissServer = 12;
constexpr int SecondsToMissClient = 30;

/// Never destroyed, because sockets held by statics are closed during exit.
asio::io_context& Context() {
    static auto* context = new asio::io_context(1);
    return *context;
}

bool WouldBlock(const std::error_code& error) {
    return error == asio::error::would_block || error == asio::error::try_again || error == asio::error::interrupted;
}

template <class AsioEndpoint>
Endpoint FromAsio(const AsioEndpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

template <class Socket, class AsioEndpoint>
void Bind(Socket& socket, const AsioEndpoint& endpoint, bool isDatagram) {
    std::error_code error;
    socket.bind(endpoint, error);
    if (error == asio::error::address_in_use) throw PortTaken(error, endpoint.port(), isDatagram);
    if (error) throw std::system_error(error, "bind");
}

} // namespace

PortTaken::PortTaken(std::error_code code, uint16_t port, bool isDatagram)
    : std::system_error(code, (isDatagram ? "UDP port " : "TCP port ") + std::to_string(port)), Port(port),
      IsDatagram(isDatagram) {}

bool Endpoint::IsLoopback() const {
    std::error_code error;
    const auto address = asio::ip::make_address(Address, error);
    return !error && address.is_loopback();
}

std::vector<std::string> ResolveHost(const std::string& host) {
    if (host.empty()) return {};

    std::error_code error;
    const auto literal = asio::ip::make_address(host, error);
    if (!error) return {literal.to_string()};

    // No flags: the default would hide "localhost" on a machine whose only interface is the loopback.
    asio::ip::tcp::resolver resolver(Context());
    std::vector<std::string> addresses;
    for (const auto& entry : resolver.resolve(host, "", asio::ip::resolver_base::flags(), error))
        addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

std::vector<std::string> OwnAddresses() {
    std::error_code error;
    return ResolveHost(asio::ip::host_name(error));
}

struct TcpSocket::Impl {
    tcp::socket Socket{Context()};
    Endpoint Remote;
    State Current = State::Connecting;

    void Configure() {
        Socket.set_option(tcp::no_delay(true));
        Socket.non_blocking(true);
    }

    /// Has the system end the connection, or the attempt at one, after that long without a sign of the peer, which
    /// sends none when its cable is pulled or its device sleeps.
    void WatchPeer(int seconds) {
        const std::pair<int, int> options[] = {
            {TCP_KEEPIDLE, seconds / 2}, {TCP_KEEPINTVL, seconds / 6}, {TCP_USER_TIMEOUT, seconds * 1000}};
        Socket.set_option(tcp::socket::keep_alive(true));
        for (const auto& [option, value] : options)
            setsockopt(Socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
    }

    size_t Judge(size_t transferred, const std::error_code& error) {
        if (error && !WouldBlock(error)) Current = State::Closed;
        return transferred;
    }
};

TcpSocket::TcpSocket(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}

TcpSocket::TcpSocket(const Endpoint& remote) : _impl(std::make_shared<Impl>()) {
    const tcp::endpoint target(asio::ip::make_address(remote.Address), remote.Port);
    _impl->Remote = remote;
    _impl->Socket.open(target.protocol());
    _impl->Configure();
    if (!target.address().is_loopback()) _impl->WatchPeer(SecondsToMissServer);
    _impl->Socket.async_connect(
        target, [impl = _impl](const std::error_code& error) { impl->Current = error ? State::Closed : State::Open; });
}

TcpSocket::~TcpSocket() {
    if (!_impl) return;
    std::error_code ignored;
    _impl->Socket.shutdown(tcp::socket::shutdown_both, ignored);
    _impl->Socket.close(ignored);
}

TcpSocket::State TcpSocket::Poll() {
    if (_impl->Current == State::Connecting) {
        Context().restart();
        Context().poll();
    }
    return _impl->Current;
}

TcpSocket::State TcpSocket::GetState() const {
    return _impl->Current;
}

size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
    if (_impl->Current != State::Open) return 0;
    std::error_code error;
    const size_t received = _impl->Socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    return _impl->Judge(received, error);
}

size_t TcpSocket::Send(std::span<const uint8_t> bytes) {
    if (_impl->Current != State::Open) return 0;
    std::error_code error;
    const size_t sent = _impl->Socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
    return _impl->Judge(sent, error);
}

const Endpoint& TcpSocket::Remote() const {
    return _impl->Remote;
}

Endpoint TcpSocket::Local() const {
    std::error_code ignored;
    return FromAsio(_impl->Socket.local_endpoint(ignored));
}

struct TcpListener::Impl {
    tcp::acceptor Acceptor{Context()};
};

TcpListener::TcpListener(const Endpoint& local, int backlog) : _impl(std::make_unique<Impl>()) {
    const tcp::endpoint endpoint(asio::ip::make_address(local.Address), local.Port);
    auto& acceptor = _impl->Acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    Bind(acceptor, endpoint, false);
    acceptor.listen(backlog);
    acceptor.non_blocking(true);
}

TcpListener::~TcpListener() = default;

std::optional<TcpSocket> TcpListener::Accept() {
    auto accepted = std::make_shared<TcpSocket::Impl>();
    tcp::endpoint remote;
    std::error_code error;
    _impl->Acceptor.accept(accepted->Socket, remote, error);
    if (error) return std::nullopt;

    try {
        accepted->Configure();
        if (!remote.address().is_loopback()) accepted->WatchPeer(SecondsToMissClient);
    } catch (const std::system_error&) {
        return std::nullopt; // the peer has gone again
    }
    accepted->Remote = FromAsio(remote);
    accepted->Current = TcpSocket::State::Open;
    return TcpSocket(std::move(accepted));
}

uint16_t TcpListener::Port() const {
    return _impl->Acceptor.local_endpoint().port();
}

struct UdpSocket::Impl {
    udp::socket Socket{Context(), udp::v4()};
};

UdpSocket::UdpSocket(const Endpoint& local) : _impl(std::make_unique<Impl>()) {
    Bind(_impl->Socket, udp::endpoint(asio::ip::make_address(local.Address), local.Port), true);
    _impl->Socket.non_blocking(true);
}

UdpSocket::~UdpSocket() = default;

void UdpSocket::AllowBroadcast() {
    _impl->Socket.set_option(udp::socket::broadcast(true));
}

bool UdpSocket::SendTo(const Endpoint& target, std::string_view data) {
    std::error_code error;
    const auto address = asio::ip::make_address(target.Address, error);
    if (!error) _impl->Socket.send_to(asio::buffer(data.data(), data.size()), {address, target.Port}, 0, error);
    return !error;
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive() {
    std::array<char, MaxDatagramSize> buffer;
    udp::endpoint sender;
    std::error_code error;
    const size_t size = _impl->Socket.receive_from(asio::buffer(buffer), sender, 0, error);
    if (error) return std::nullopt;
    return Datagram{FromAsio(sender), std::string(buffer.data(), size)};
}

uint16_t UdpSocket::Port() const {
    return _impl->Socket.local_endpoint().port();
}

} // namespace Tarvish

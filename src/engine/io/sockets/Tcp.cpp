/*
 * Wraps asio's TCP sockets so that no call waits for the network. An outgoing socket starts an
 * asynchronous connect, whose handler sets the state in the shared Impl once Poll has run the
 * context. Receive and Send do nothing until that state is Open, and both hand their error to
 * Judge, which decides whether the connection is over. A listener gives out sockets that are Open
 * from the start.
 */
#include "engine/io/sockets/Tcp.h"

#include "engine/io/sockets/SocketContext.h"

#include <asio/ip/tcp.hpp>

namespace Tarvish {

using asio::ip::tcp;

struct TcpSocket::Impl {
    tcp::socket Socket{Sockets::Context()};
    Endpoint Remote;
    State Current = State::Connecting;

    void Configure() {
        Socket.set_option(tcp::no_delay(true));
        Socket.non_blocking(true);
    }

    // Would-block only means that nothing can move now, so the state stays Open. Other errors, the
    // end of the stream among them, close the socket for good.
    size_t Judge(size_t transferred, const std::error_code& error) {
        if (error && !Sockets::WouldBlock(error)) Current = State::Closed;
        return transferred;
    }
};

TcpSocket::TcpSocket(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}

TcpSocket::TcpSocket(const Endpoint& remote) : _impl(std::make_shared<Impl>()) {
    const tcp::endpoint target(asio::ip::make_address(remote.Address), remote.Port);
    _impl->Remote = remote;
    // Options can only be set on an open socket; async_connect would open it by itself, but too
    // late for Configure.
    _impl->Socket.open(target.protocol());
    _impl->Configure();
    _impl->Socket.async_connect(
        target, [impl = _impl](const std::error_code& error) { impl->Current = error ? State::Closed : State::Open; });
}

TcpSocket::~TcpSocket() {
    // Null after a move, as the defaulted move constructor takes the pointer away.
    if (!_impl) return;
    std::error_code ignored;
    _impl->Socket.shutdown(tcp::socket::shutdown_both, ignored);
    // This also cancels a connect still pending; its handler then gets an error and writes Closed
    // into the Impl it keeps alive.
    _impl->Socket.close(ignored);
}

TcpSocket::State TcpSocket::Poll() {
    if (_impl->Current == State::Connecting) {
        // A context that ran out of work is stopped, and poll would return at once without the
        // restart. Handlers of other sockets may run here too.
        Sockets::Context().restart();
        Sockets::Context().poll();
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
    return Sockets::FromAsio(_impl->Socket.local_endpoint(ignored));
}

struct TcpListener::Impl {
    tcp::acceptor Acceptor{Sockets::Context()};
};

TcpListener::TcpListener(const Endpoint& local, int backlog) : _impl(std::make_unique<Impl>()) {
    const tcp::endpoint endpoint(asio::ip::make_address(local.Address), local.Port);
    auto& acceptor = _impl->Acceptor;
    acceptor.open(endpoint.protocol());
    // Has to come before bind to affect it.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(backlog);
    acceptor.non_blocking(true);
}

TcpListener::~TcpListener() = default;

std::optional<TcpSocket> TcpListener::Accept() {
    auto accepted = std::make_shared<TcpSocket::Impl>();
    tcp::endpoint remote;
    std::error_code error;
    _impl->Acceptor.accept(accepted->Socket, remote, error);
    // Nobody waiting is reported as an error as well, and ends here.
    if (error) return std::nullopt;

    try {
        accepted->Configure();
    } catch (const std::system_error&) {
        return std::nullopt; // the peer has gone again
    }
    accepted->Remote = Sockets::FromAsio(remote);
    // No connect handler runs for an accepted socket, so without this it would stay Connecting and
    // transfer nothing.
    accepted->Current = TcpSocket::State::Open;
    return TcpSocket(std::move(accepted));
}

uint16_t TcpListener::Port() const {
    return _impl->Acceptor.local_endpoint().port();
}

} // namespace Tarvish

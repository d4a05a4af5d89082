// The three socket headers are implemented together, so that Asio is compiled once.
#include "engine/io/sockets/Tcp.h"
#include "engine/io/sockets/Udp.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <chrono>
#include <linux/sockios.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>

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

// These mean that the call may succeed later; other errors, the end of the stream among them, are
// final.
bool WouldBlock(const std::error_code& error) {
    return error == asio::error::would_block || error == asio::error::try_again || error == asio::error::interrupted;
}

template <class AsioEndpoint>
Endpoint FromAsio(const AsioEndpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

// Gives a taken port an exception of its own, so that callers can tell it from other failures to
// bind.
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

// Text that is no address literal, "localhost" included, gives false.
bool Endpoint::IsLoopback() const {
    std::error_code error;
    const auto address = asio::ip::make_address(Address, error);
    return !error && address.is_loopback();
}

std::vector<std::string> ResolveHost(const std::string& host) {
    if (host.empty()) return {};

    std::error_code error;
    // A literal needs no name service and comes back in its normal form: "0:0:0:0:0:0:0:1" becomes
    // "::1".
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
    // If the name cannot be had it is empty, for which ResolveHost returns an empty list.
    std::error_code error;
    return ResolveHost(asio::ip::host_name(error));
}

// Shared, because the handler of a pending connect holds it too and may run after the TcpSocket is
// gone.
struct TcpSocket::Impl {
    tcp::socket Socket{Context()};
    Endpoint Remote;
    State Current = State::Connecting;

    // Needs an open socket. Small writes go out without waiting to be joined by more, and reads
    // and writes return at once instead of blocking.
    void Configure() {
        Socket.set_option(tcp::no_delay(true));
        Socket.non_blocking(true);
    }

    /// Has the system end the connection, or the attempt at one, after that long without a sign of the peer, which
    /// sends none when its cable is pulled or its device sleeps.
    void WatchPeer(int seconds) {
        // For 30 seconds, probes begin after 15 idle ones and repeat every 5, and the connection
        // ends at 30000 ms. No probe count is set, since the user timeout overrides it.
        const std::pair<int, int> options[] = {
            {TCP_KEEPIDLE, seconds / 2}, {TCP_KEEPINTVL, seconds / 6}, {TCP_USER_TIMEOUT, seconds * 1000}};
        Socket.set_option(tcp::socket::keep_alive(true));
        for (const auto& [option, value] : options)
            setsockopt(Socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
    }

    // Passes the byte count through and closes the state on a lasting error. A peer that hangs up
    // shows as such an error on reading.
    size_t Judge(size_t transferred, const std::error_code& error) {
        if (error && !WouldBlock(error)) Current = State::Closed;
        return transferred;
    }
};

namespace {

/// A connection that has been ended on our side and is being seen off.
struct Farewell {
    tcp::socket Socket;
    std::vector<uint8_t> Unsent;
    size_t Sent = 0;
    // Set once our sending side is shut; from then on the farewell only reads and waits.
    bool IsShut = false;
    std::chrono::steady_clock::time_point Deadline;
};

// Held by Finish and FinishClosing while they touch the list, but not while FinishClosing waits.
std::mutex FarewellsGuard;
constexpr size_t MostFarewells = 64;

std::vector<Farewell>& Farewells() {
    static auto* farewells = new std::vector<Farewell>;
    return *farewells;
}

} // namespace

TcpSocket::TcpSocket(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}

TcpSocket::TcpSocket(const Endpoint& remote) : _impl(std::make_shared<Impl>()) {
    // Throws for anything but an address literal, so a host name has to go through ResolveHost
    // first.
    const tcp::endpoint target(asio::ip::make_address(remote.Address), remote.Port);
    _impl->Remote = remote;
    _impl->Socket.open(target.protocol());
    _impl->Configure();
    if (!target.address().is_loopback()) _impl->WatchPeer(SecondsToMissServer);
    // The result arrives only when Poll runs the context; until then the state stays Connecting.
    _impl->Socket.async_connect(
        target, [impl = _impl](const std::error_code& error) { impl->Current = error ? State::Closed : State::Open; });
}

TcpSocket::~TcpSocket() {
    // There is nothing to close after a move or after Finish. Otherwise the close must be
    // explicit, because a pending connect handler can keep the Impl, and with it the socket,
    // alive.
    if (!_impl) return;
    std::error_code ignored;
    _impl->Socket.shutdown(tcp::socket::shutdown_both, ignored);
    _impl->Socket.close(ignored);
}

TcpSocket::State TcpSocket::Poll() {
    if (_impl->Current == State::Connecting) {
        // A context that has run out of work counts as stopped, and poll would then do nothing.
        // One call runs the ready handlers of other connecting sockets as well.
        Context().restart();
        Context().poll();
    }
    return _impl->Current;
}

TcpSocket::State TcpSocket::GetState() const {
    return _impl->Current;
}

// A result of 0 can mean that nothing has come yet or that the connection is closed; GetState
// tells which.
size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
    if (_impl->Current != State::Open) return 0;
    std::error_code error;
    const size_t received = _impl->Socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    return _impl->Judge(received, error);
}

// May take fewer bytes than given, or none while the system's buffer is full; the caller keeps the
// rest.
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

void TcpSocket::Finish(std::span<const uint8_t> unsent, double seconds) {
    if (!_impl) return;
    // The socket is given up here, so the destructor has nothing left to do and the other methods
    // must not be called any more. Nothing is sent yet: FinishClosing does that.
    auto impl = std::move(_impl);
    std::error_code ignored;
    if (impl->Current != State::Open) {
        impl->Socket.close(ignored);
        return;
    }

    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    const std::scoped_lock lock(FarewellsGuard);
    // Each holds what it has left to send, so that a peer that comes and goes all day builds up no heap of them.
    auto& farewells = Farewells();
    // New farewells join at the back, so the front one is the oldest. It is cut off, with whatever
    // it had left to send.
    if (farewells.size() >= MostFarewells) {
        farewells.front().Socket.close(ignored);
        farewells.erase(farewells.begin());
    }
    // The bytes are copied, so the caller's buffer need not outlive the call.
    farewells.push_back({std::move(impl->Socket), {unsent.begin(), unsent.end()}, 0, false, deadline});
}

namespace {

/// True once the connection is over.
bool TakeFurther(Farewell& farewell) {
    auto& socket = farewell.Socket;
    std::error_code error;
    // The first stage sends the rest and may take several calls; Sent remembers how far it came.
    if (!farewell.IsShut) {
        while (farewell.Sent < farewell.Unsent.size()) {
            const auto rest = std::span(farewell.Unsent).subspan(farewell.Sent);
            farewell.Sent += socket.write_some(asio::buffer(rest.data(), rest.size()), error);
            if (error) break;
        }
        if (error && !WouldBlock(error)) return true;
        if (farewell.Sent < farewell.Unsent.size()) return std::chrono::steady_clock::now() > farewell.Deadline;
        // Tells the peer that no more will come, while its own bytes can still be received.
        socket.shutdown(asio::ip::tcp::socket::shutdown_send, error);
        if (error) return true;
        farewell.IsShut = true;
        // Swapping frees the memory, which clear() would keep.
        std::vector<uint8_t>().swap(farewell.Unsent);
    }
    // What the peer still sends is read and thrown away, because closing a socket with unread data
    // makes the system send a reset, which can cost the peer what it has not read yet.
    std::array<uint8_t, 16 * 1024> dropped;
    for (;;) {
        socket.read_some(asio::buffer(dropped), error);
        if (error) break;
    }
    // Over once the peer has hung up too, or has acknowledged all that was sent: a reset that a later request of its
    // brings then takes nothing from it.
    int unacknowledged = 0;
    // Any error but would-block means that the peer has hung up or the connection failed. SIOCOUTQ
    // gives the bytes not yet acknowledged.
    if (!WouldBlock(error) || ioctl(socket.native_handle(), SIOCOUTQ, &unacknowledged) != 0) return true;
    return unacknowledged == 0 || std::chrono::steady_clock::now() > farewell.Deadline;
}

} // namespace

// Moves the farewells on until none is left or the time is up. With a wait of 0 it makes one pass
// and returns.
void TcpSocket::FinishClosing(double waitSeconds) {
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(waitSeconds));
    for (;;) {
        std::vector<pollfd> waiting;
        {
            // The lock ends with this block, so that Finish can add a farewell during the wait
            // below.
            const std::scoped_lock lock(FarewellsGuard);
            auto& farewells = Farewells();
            std::erase_if(farewells, [](Farewell& farewell) {
                if (!TakeFurther(farewell)) return false;
                std::error_code ignored;
                farewell.Socket.close(ignored);
                return true;
            });
            for (auto& farewell : farewells) {
                // Once shut, a socket is watched for input alone; it could be writable all the
                // time and would turn the wait into a busy loop.
                const short events = farewell.IsShut ? POLLIN : POLLIN | POLLOUT;
                waiting.push_back({farewell.Socket.native_handle(), events, 0});
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (waiting.empty() || left.count() <= 0) return;
        // An acknowledgement or a passed deadline need not wake poll, so the farewells are looked
        // at again after 20 ms at most. With 50 ms left it waits up to 20, with 5 left up to 5.
        poll(waiting.data(), waiting.size(), static_cast<int>(std::min<int64_t>(left.count(), 20)));
    }
}

struct TcpListener::Impl {
    tcp::acceptor Acceptor{Context()};
};

TcpListener::TcpListener(const Endpoint& local, int backlog) : _impl(std::make_unique<Impl>()) {
    const tcp::endpoint endpoint(asio::ip::make_address(local.Address), local.Port);
    auto& acceptor = _impl->Acceptor;
    acceptor.open(endpoint.protocol());
    // Must come before the bind. It lets a restarted program take its port again while old
    // connections on it are still expiring.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    Bind(acceptor, endpoint, false);
    acceptor.listen(backlog);
    // Lets Accept return none when nobody is waiting.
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
        // An accepted socket does not inherit the listener's non-blocking mode on Linux, so it is
        // set up afresh.
        accepted->Configure();
        if (!remote.address().is_loopback()) accepted->WatchPeer(SecondsToMissClient);
    } catch (const std::system_error&) {
        return std::nullopt; // the peer has gone again
    }
    accepted->Remote = FromAsio(remote);
    // The handshake is already complete, so the state skips Connecting and Poll need not run the
    // context.
    accepted->Current = TcpSocket::State::Open;
    return TcpSocket(std::move(accepted));
}

// Asks the system, so a listener made with port 0 reports the port it was given.
uint16_t TcpListener::Port() const {
    return _impl->Acceptor.local_endpoint().port();
}

struct UdpSocket::Impl {
    // Opened for IPv4, so binding it to an IPv6 address fails.
    udp::socket Socket{Context(), udp::v4()};
};

UdpSocket::UdpSocket(const Endpoint& local) : _impl(std::make_unique<Impl>()) {
    Bind(_impl->Socket, udp::endpoint(asio::ip::make_address(local.Address), local.Port), true);
    _impl->Socket.non_blocking(true);
}

UdpSocket::~UdpSocket() = default;

void UdpSocket::AllowBroadcast() {
    // Without this option the system refuses datagrams to a broadcast address.
    _impl->Socket.set_option(udp::socket::broadcast(true));
}

// True means that the system took the datagram, not that it arrived. An invalid address or a full
// buffer gives false.
bool UdpSocket::SendTo(const Endpoint& target, std::string_view data) {
    std::error_code error;
    const auto address = asio::ip::make_address(target.Address, error);
    if (!error) _impl->Socket.send_to(asio::buffer(data.data(), data.size()), {address, target.Port}, 0, error);
    return !error;
}

// None if nothing is waiting or the read fails; an empty datagram is still returned as one. Each
// call takes a single datagram.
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

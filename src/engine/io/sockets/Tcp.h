// TCP streams and listeners that never block: their owner polls them once a frame, on the main thread.
#pragma once

#include "engine/io/sockets/Endpoint.h"

#include <memory>
#include <optional>
#include <span>

namespace Tarvish {

class TcpSocket {
public:
    enum class State { Connecting, Open, Closed };

    /// Starts connecting, with Nagle's algorithm off. Throws std::system_error when no socket can be set up.
    explicit TcpSocket(const Endpoint& remote);
    TcpSocket(TcpSocket&&) noexcept = default;
    TcpSocket& operator=(TcpSocket&&) = delete;
    ~TcpSocket();

    /// Notices the end of a connect attempt.
    State Poll();
    State GetState() const;

    /// Both return how many bytes went through, 0 when none can now. An error or the stream's end makes it Closed.
    size_t Receive(std::span<uint8_t> buffer);
    size_t Send(std::span<const uint8_t> bytes);

    const Endpoint& Remote() const;
    Endpoint Local() const;

    /// Ends the connection so that what was sent arrives: `unsent` is sent first, then the sending side is shut, and
    /// what the peer still sends is read and dropped until it hangs up too or `seconds` have passed. Closing with
    /// bytes unread would reset the connection, which can throw away what has not yet reached the peer. The socket
    /// is of no further use; FinishClosing carries on with it.
    void Finish(std::span<const uint8_t> unsent, double seconds);
    /// Takes each finishing connection as far as it now goes; with `waitSeconds`, waits up to that long for all of
    /// them to end, as before the program exits.
    static void FinishClosing(double waitSeconds = 0);

private:
    friend class TcpListener;
    struct Impl;

    explicit TcpSocket(std::shared_ptr<Impl> impl);

    std::shared_ptr<Impl> _impl; // shared with a pending connect, whose late completion thus harms nobody
};

class TcpListener {
public:
    /// Port 0 takes any free port. Throws std::system_error when the port cannot be bound.
    TcpListener(const Endpoint& local, int backlog);
    ~TcpListener();

    std::optional<TcpSocket> Accept();
    uint16_t Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Tarvish

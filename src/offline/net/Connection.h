// The server's end of one client's connection. It handles one request a frame and reads no further ahead than that, so
// a client that sends faster only fills its own socket.
#pragma once

#include <functional>

#include "net/FrameStream.h"
#include "net/PacketHandlers.h"
#include "offline/Limits.h"
#include "offline/net/SentRecord.h"

namespace Tarvish::Offline {

class Connection {
public:
    static constexpr size_t BufferCapacity = Limits::ConnectionBuffer;

    explicit Connection(TcpSocket socket);
    Connection(const Connection&) = delete;
    ~Connection() { Close(); }

    const Endpoint& Peer() const { return _peer; }
    /// Stays true until the last request of a peer that has left has been handled.
    bool Connected() const { return _stream.has_value(); }
    /// False as soon as the peer has left.
    bool IsOpen() const { return _stream && _stream->IsOpen(); }
    /// Whether so much waits to be sent that whatever can wait should.
    bool IsCongested() const;
    /// Sends what is waiting, then hangs up; the requests not yet handled are dropped.
    void Close();

    /// Sets the handler of a request; it takes (record, header), (record) or nothing. A request that is unsound or
    /// larger than `maxSize` is dropped, as is one without a handler. True when it replaced another handler.
    template <Messages::TopLevelRecord T, class O, class F>
    bool Recv(O* owner, F handler, size_t maxSize = Limits::Request) {
        return _handlers.Set<T>(owner, [=, this](const T& request, const Network::PacketHeader& header) mutable {
            if (Admits(request, maxSize)) Network::InvokeOn(owner, handler, request, header);
        });
    }

    /// `replyOf` is the Seq of the request that this answers. A full send buffer closes the connection.
    bool Send(SentRecord record, uint32_t replyOf = 0);

    /// Handles the next request, if one has come; false if none has.
    bool Process();
    /// Called with a request that has no handler, which is left unanswered.
    std::function<void(const Network::Packet&)> Unhandled;
    void Flush();

private:
    std::optional<Network::Packet> NextPacket();
    bool Admits(Messages::RecordView request, size_t maxSize);
    /// Answers a request that cannot be handled, and logs the first such as a warning.
    void Refuse(uint32_t seq, std::string_view why);

    Endpoint _peer;
    std::optional<Network::FrameStream> _stream;
    Network::PacketHandlers _handlers;
    uint32_t _sequenceNumber = 1;
    /// The seq of the request being handled.
    uint32_t _delivering = 0;
    bool _refusalLogged = false;
};

} // namespace Tarvish::Offline

// Frames in both directions over one TCP socket, with bounded buffers. Clients and servers build on it.
#pragma once

#include "engine/io/sockets/Tcp.h"
#include "net/FrameReader.h"

namespace Tarvish::Network {

class FrameStream {
public:
    enum class WriteResult { Written, NotPacked, BufferFull };

    /// `sendCapacity` bounds one packed record, and also the frames that gather while earlier ones are still leaving.
    FrameStream(TcpSocket socket, size_t sendCapacity, size_t maxPayloadSize = Packet::MaxPayloadSize);

    TcpSocket& Socket() { return _socket; }
    const TcpSocket& Socket() const { return _socket; }
    bool IsOpen() const { return _socket.GetState() == TcpSocket::State::Open; }

    /// Takes in what has arrived, at most ReceiveSize bytes, and returns how much that was.
    size_t Receive();
    /// Throws WireError when the peer announces a frame above the limit.
    std::optional<Packet> Next() { return _reader.Next(); }

    /// Appends a frame to those that the next Flush sends. Both failures are logged and write nothing.
    WriteResult Write(double time, uint32_t seq, uint32_t replyOf, Messages::RecordView record);
    /// Appends bytes that already are frames.
    void WriteRaw(std::span<const uint8_t> bytes);
    size_t GatheredSize() const { return _gathering.size(); }

    /// Hands the socket as much as it takes, in one write.
    void Flush();
    /// Ends the connection once all that was written has been sent (see TcpSocket::Finish); the stream is then closed.
    void Finish(double seconds);

    static constexpr size_t ReceiveSize = 256 * 1024;
    /// Room that a buffer keeps once it is sent. A burst, such as the records of a whole island on arrival, leaves
    /// no lasting room of its size behind it.
    static constexpr size_t KeptCapacity = 64 * 1024;

private:
    static void LetGoOfBurst(Bytes& sent);

    TcpSocket _socket;
    FrameReader _reader;
    size_t _sendCapacity;
    Bytes _gathering;
    Bytes _leaving;
    size_t _sent = 0; // of _leaving
};

} // namespace Tarvish::Network

/*
 * Batches outgoing frames in two buffers and feeds incoming bytes to the frame reader. Writes
 * collect in _gathering; Flush swaps them into _leaving and sends from there, and Finish hands
 * both remainders to the socket.
 */
#include "net/FrameStream.h"

#include "engine/base/Log.h"

namespace Tarvish::Network {

FrameStream::FrameStream(TcpSocket socket, size_t sendCapacity, size_t maxPayloadSize)
    : _socket(std::move(socket)), _reader(maxPayloadSize), _sendCapacity(sendCapacity) {}

size_t FrameStream::Receive() {
    static thread_local Bytes scratch(ReceiveSize);
    const size_t received = _socket.Receive(scratch);
    if (received > 0) _reader.Append(std::span(scratch).first(received));
    return received;
}

FrameStream::WriteResult FrameStream::Write(double time, uint32_t seq, uint32_t replyOf, Messages::RecordView record) {
    const size_t before = _gathering.size();
    if (Packet::SerializeMsg(time, seq, replyOf, record, _gathering, _sendCapacity) == 0) return WriteResult::NotPacked;
    if (_gathering.size() <= _sendCapacity) return WriteResult::Written;

    // Cuts off only this record, so the frames gathered before it stay whole.
    _gathering.resize(before);
    Log::Error("Closing the connection with " + _socket.Remote().Address + ": its send buffer is full");
    return WriteResult::BufferFull;
}

void FrameStream::WriteRaw(std::span<const uint8_t> bytes) {
    _gathering.insert(_gathering.end(), bytes.begin(), bytes.end());
}

void FrameStream::Flush() {
    // A new batch starts only when the last has left entirely, which keeps the bytes in order: if
    // 600 of 1000 went, the next call offers the other 400 and later writes wait.
    if (_sent == _leaving.size()) {
        _leaving.swap(_gathering);
        _gathering.clear();
        LetGoOfBurst(_gathering);
        _sent = 0;
    }
    if (_sent < _leaving.size()) _sent += _socket.Send(std::span(_leaving).subspan(_sent));
    if (_sent == _leaving.size()) {
        _leaving.clear();
        _sent = 0;
        LetGoOfBurst(_leaving);
    }
}

void FrameStream::Finish(double seconds) {
    // The tail of _leaving goes first, since it may begin inside a frame.
    Bytes unsent(_leaving.begin() + static_cast<ptrdiff_t>(_sent), _leaving.end());
    unsent.insert(unsent.end(), _gathering.begin(), _gathering.end());
    _leaving.clear();
    _gathering.clear();
    _sent = 0;
    _socket.Finish(unsent, seconds);
}

void FrameStream::LetGoOfBurst(Bytes& sent) {
    // clear() keeps the capacity; swapping with an empty buffer releases it.
    if (sent.empty() && sent.capacity() > KeptCapacity) Bytes().swap(sent);
}

} // namespace Tarvish::Network

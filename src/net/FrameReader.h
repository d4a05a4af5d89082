// Cuts a byte stream into frames, wherever the pieces that arrive happen to end.
#pragma once

#include "net/Packet.h"

#include <optional>

namespace Tarvish::Network {

class FrameReader {
public:
    explicit FrameReader(size_t maxPayloadSize = Packet::MaxPayloadSize) : _maxPayloadSize(maxPayloadSize) {}

    void Append(std::span<const uint8_t> bytes);

    /// The next whole frame. Throws WireError as soon as a header announces more than the limit.
    std::optional<Packet> Next();

private:
    size_t _maxPayloadSize;
    Bytes _received;
    size_t _consumed = 0;
};

} // namespace Tarvish::Network

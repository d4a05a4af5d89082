/*
 * Gathers received bytes in one buffer and cuts whole frames from its front; Append adds bytes,
 * and Next can be called until it returns nothing.
 */
#include "net/FrameReader.h"

#include "engine/base/Strings.h"
#include "net/wire/WireError.h"

namespace Tarvish::Network {

void FrameReader::Append(std::span<const uint8_t> bytes) {
    // Frames already handed out are dropped here in one go, so Next only moves an offset.
    _received.erase(_received.begin(), _received.begin() + static_cast<ptrdiff_t>(_consumed));
    _consumed = 0;
    _received.insert(_received.end(), bytes.begin(), bytes.end());
}

std::optional<Packet> FrameReader::Next() {
    const auto waiting = std::span<const uint8_t>(_received).subspan(_consumed);
    if (waiting.size() < Packet::HeaderSize) return std::nullopt;

    const PacketHeader header = Packet::ReadPacketHeader(waiting.first<Packet::HeaderSize>());
    // Checked before waiting for the payload, or an oversized frame would be buffered first.
    if (header.PayloadSize > _maxPayloadSize)
        throw WireError(Concat("A frame announces ", header.PayloadSize, " bytes; the limit is ", _maxPayloadSize));
    if (waiting.size() < Packet::HeaderSize + header.PayloadSize) return std::nullopt;

    const auto payload = waiting.subspan(Packet::HeaderSize, header.PayloadSize);
    _consumed += Packet::HeaderSize + payload.size();
    return Packet{header, Bytes(payload.begin(), payload.end())};
}

} // namespace Tarvish::Network

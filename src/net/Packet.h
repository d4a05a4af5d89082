// One frame of the game and chat protocols: a 24-byte little-endian header, then a record as a MessagePack array
// compressed into one raw Snappy block.
#pragma once

#include "net/wire/Record.h"

#include <span>

namespace Tarvish::Network {

struct PacketHeader {
    double Time = 0; // server seconds; whole milliseconds on the wire
    uint32_t Seq = 0;
    uint32_t ReplyOf = 0;  // the Seq of the frame that this one answers, or 0
    uint32_t TypeCode = 0; // 0 opens or closes a reply of several frames
    uint32_t PayloadSize = 0;
};

struct Packet {
    static constexpr size_t HeaderSize = 24;
    /// The longest packed record that is decoded, and the most that Snappy can make of one.
    static constexpr size_t MaxRecordSize = 2 * 1024 * 1024;
    static constexpr size_t MaxPayloadSize = 32 + MaxRecordSize + MaxRecordSize / 6;

    PacketHeader Header;
    Bytes Payload;

    /// False for Error, Abort and TimedOut.
    static bool IsSuccess(const Packet& packet);

    /// The length of the packed record as the payload announces it; 0 when it announces none.
    size_t RecordSize() const;

    template <Messages::TopLevelRecord T>
    bool Is() const {
        return Header.TypeCode == T::TypeCode;
    }

    static void WritePacketHeader(const PacketHeader& header, std::span<uint8_t, HeaderSize> bytes);
    static PacketHeader ReadPacketHeader(std::span<const uint8_t, HeaderSize> bytes);

    /// Appends one whole frame and returns its length. A record that cannot be packed into `packingLimit` bytes is
    /// logged and gives 0.
    static size_t SerializeMsg(double time, uint32_t seq, uint32_t replyOf, Messages::RecordView record, Bytes& frames,
                               size_t packingLimit = MaxRecordSize);

    /// Throws WireError when the payload is not a record of that type.
    template <Messages::Record T>
    static T DeserializeMsg(std::span<const uint8_t> payload) {
        T record;
        DeserializeMsg(payload, T::CompiledType(), &record);
        return record;
    }
    static void DeserializeMsg(std::span<const uint8_t> payload, const Messages::RecordType& type, void* record);
};

} // namespace Tarvish::Network

/*
 * Turns records into frames and back. Sending packs a record into a per-thread scratch buffer,
 * compresses it onto the end of the caller's bytes and then fills in the header; receiving
 * decompresses a payload into the same buffer and unpacks the record from there. Bad payloads
 * throw WireError, whereas a failed packing returns 0.
 */
#include "net/Packet.h"

#include "engine/base/Log.h"
#include "net/messages/session/Replies.h"
#include "net/wire/MessagePacking.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <snappy.h>

namespace Tarvish::Network {
namespace {

// Holds a record's packed form between the codec and Snappy; no record refers to it afterwards.
std::span<uint8_t> Scratch() {
    // Allocated once per thread and left uninitialised. Calls on a thread share this memory, so
    // the next packing or decoding there overwrites an earlier span.
    static thread_local const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(Packet::MaxRecordSize);
    return {buffer.get(), Packet::MaxRecordSize};
}

// The header as it lies on the wire.
struct WireHeader {
    uint64_t Milliseconds;
    uint32_t Seq, ReplyOf, TypeCode, PayloadSize;
};
// The struct is copied to and from the wire as raw memory, which works only without padding and on
// a little-endian machine: 8 + 4 * 4 = 24 bytes.
static_assert(sizeof(WireHeader) == Packet::HeaderSize && std::endian::native == std::endian::little);

// Drops the fraction of a millisecond: 1.2345 gives 1234. Negative and NaN times give 0, and the
// cap keeps the cast within uint64_t.
uint64_t ToMilliseconds(double seconds) {
    constexpr double Largest = 0x1p63;
    return seconds > 0 ? static_cast<uint64_t>(std::min(seconds * 1000.0, Largest)) : 0;
}

} // namespace

bool Packet::IsSuccess(const Packet& packet) {
    return !packet.Is<Messages::Error>() && !packet.Is<Messages::Abort>() && !packet.Is<Messages::TimedOut>();
}

size_t Packet::RecordSize() const {
    size_t size = 0;
    return !Payload.empty() && snappy::GetUncompressedLength(AsText(Payload).data(), Payload.size(), &size) ? size : 0;
}

void Packet::WritePacketHeader(const PacketHeader& header, std::span<uint8_t, HeaderSize> bytes) {
    const WireHeader wire{ToMilliseconds(header.Time), header.Seq, header.ReplyOf, header.TypeCode, header.PayloadSize};
    std::memcpy(bytes.data(), &wire, HeaderSize);
}

PacketHeader Packet::ReadPacketHeader(std::span<const uint8_t, HeaderSize> bytes) {
    WireHeader wire;
    std::memcpy(&wire, bytes.data(), HeaderSize);
    return {static_cast<double>(wire.Milliseconds) / 1000.0, wire.Seq, wire.ReplyOf, wire.TypeCode, wire.PayloadSize};
}

size_t Packet::SerializeMsg(double time, uint32_t seq, uint32_t replyOf, Messages::RecordView record, Bytes& frames,
                            size_t packingLimit) {
    Packer packer(Scratch().first(std::min(packingLimit, MaxRecordSize)));
    if (!MessagePacking::TryPack(packer, record)) {
        Log::Error("Not registered message " + ToString(record));
        return 0;
    }

    const auto packed = packer.Written();
    const size_t start = frames.size();
    // RawCompress does not check the room it is given, so the worst case is reserved first; the
    // second resize cuts off what stayed unused.
    frames.resize(start + HeaderSize + snappy::MaxCompressedLength(packed.size()));
    size_t payloadSize = 0;
    snappy::RawCompress(reinterpret_cast<const char*>(packed.data()), packed.size(),
                        reinterpret_cast<char*>(frames.data() + start + HeaderSize), &payloadSize);
    frames.resize(start + HeaderSize + payloadSize);

    WritePacketHeader({time, seq, replyOf, record.Type().Code, static_cast<uint32_t>(payloadSize)},
                      std::span(frames).subspan(start).first<HeaderSize>());
    return HeaderSize + payloadSize;
}

void Packet::DeserializeMsg(std::span<const uint8_t> payload, const Messages::RecordType& type, void* record) {
    const auto* block = reinterpret_cast<const char*>(payload.data());
    size_t size = 0;
    if (payload.empty() || !snappy::GetUncompressedLength(block, payload.size(), &size))
        throw WireError("The payload is not a Snappy block");
    // The announced length comes from the payload itself, so it is checked before it sizes the
    // span, which RawUncompress fills without a bound of its own.
    if (size > MaxRecordSize) throw WireError("The payload is too large to be decoded");

    const auto packed = Scratch().first(size);
    if (!snappy::RawUncompress(block, payload.size(), reinterpret_cast<char*>(packed.data())))
        throw WireError("The payload is a damaged Snappy block");

    Unpacker unpacker(packed);
    MessagePacking::Unpack(unpacker, type, record);
}

} // namespace Tarvish::Network

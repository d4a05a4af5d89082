// Frames and all records. The first two bytes choose a record type; the rest is read both as that record and as a
// stream of frames. Whatever unpacks must pack, and from then on keep its bytes; whatever unpacks can be judged.
#include "support/net/Wire.h"
#include "fuzz/Fuzzer.h"
#include "net/FrameReader.h"
#include "net/wire/RecordSense.h"

namespace Tarvish::Testing {
namespace {

using namespace Network;

Bytes Repack(const Messages::RecordType& type, std::span<const uint8_t> bytes) {
    const auto record = type.Create();
    Unpacker unpacker(bytes);
    MessagePacking::Unpack(unpacker, type, record.get());
    Messages::ToString({type, record.get()});
    RecordSense::FindAbsurdity({type, record.get()});
    return Packed({type, record.get()});
}

void FuzzRecord(const Messages::RecordType& type, std::span<const uint8_t> bytes) {
    Bytes once;
    try {
        once = Repack(type, bytes);
    } catch (const WireError&) {
        return;
    }
    // A negative position comes back as a large one, which a float then rounds; so the bytes settle one pass later.
    const Bytes twice = Repack(type, once);
    if (Repack(type, twice) != twice) throw std::logic_error("The record changes each time it travels");
}

void FuzzFrames(std::span<const uint8_t> bytes, size_t pieceSize) try {
    FrameReader reader;
    for (size_t at = 0; at < bytes.size(); at += pieceSize) {
        reader.Append(bytes.subspan(at, std::min(pieceSize, bytes.size() - at)));
        while (const auto packet = reader.Next()) {
            if (const auto* type = Messages::FindRecord(packet->Header.TypeCode))
                Packet::DeserializeMsg(packet->Payload, *type, type->Create().get());
        }
    }
} catch (const WireError&) {
}

} // namespace

const std::string_view FuzzerName = "wire";

void Fuzz(std::span<const uint8_t> input) {
    if (input.size() < 2) return;
    const auto all = Messages::AllRecords();
    FuzzRecord(*all[(input[0] | input[1] << 8) % all.size()], input.subspan(2));
    FuzzFrames(input.subspan(2), 1 + input[0]);
}

} // namespace Tarvish::Testing

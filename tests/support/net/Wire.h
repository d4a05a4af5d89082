// Records as hexadecimal MessagePack, for tests that pin bytes.
#pragma once

#include "net/wire/MessagePacking.h"

namespace Tarvish::Testing {

std::string ToHex(std::span<const uint8_t> bytes);
/// Blanks between the bytes are passed over.
Bytes FromHex(std::string_view hex);

Bytes Packed(Messages::RecordView record, bool hint = false);

/// The bytes of the named record after reading and writing them again, or the reason why they cannot be read.
std::string RoundTrip(std::string_view recordName, std::string_view hex);

template <Messages::Record T>
T Unpacked(std::span<const uint8_t> bytes) {
    T record;
    Network::Unpacker unpacker(bytes);
    Network::MessagePacking::Unpack(unpacker, T::CompiledType(), &record);
    return record;
}

} // namespace Tarvish::Testing
